/*
 * Shows a hint bubble for a target while the panel is active. ShowHint activates the panel, finds
 * the hint type in _hintsData, reports it to the statistics, keeps the localized text for
 * shownHint and passes the bubble the target's screen rectangle with the close action. Hide
 * deactivates the panel and dismisses the bubble without running that action.
 */
#include "ui/widgets/popups/LobbyTutorialLockPanel.h"

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"

namespace Vorl::UI {

void LobbyTutorialLockPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A bubble already set in the public field wins over the one bound from the template.
  if (!_popupWithTextInfo) _popupWithTextInfo = _popupWithTextInfoPart;
  if (auto settings = engine::TemplateValue(sceneObject(), "hintsSettings")) Widgets::PopupWithTextInfoData::Parse(*settings, _hintsData);
}

void LobbyTutorialLockPanel::ShowHint(const std::string& type, engine::SceneObject* targetObject, std::function<void()> onClose,
                                      bool isShowFromBottom) {
  _target = targetObject ? targetObject->weak() : engine::Weak<engine::SceneObject>();
  sceneObject()->SetActive(true);
  // Cleared before the lookup, so an unknown type does not leave the previous hint's text in
  // shownHint. On that path onClose is dropped without being called.
  _shownHint.clear();
  const Widgets::PopupWithTextInfoDataInfo* data = _hintsData.GetDataInfo(type);
  // An unknown type keeps the lock without a bubble.
  if (!data) return;
  Statistic::Send("hint_show", data->type, "");
  _shownHint = LocalizationData::instance().GetString(data->descriptionKey, data->descriptionDefault);
  const engine::RectTransform* rect = targetObject ? engine::RectTransform::Of(targetObject) : nullptr;
  // A bubble that starts hidden takes its parts when it first wakes: before it is filled.
  if (_popupWithTextInfo) _popupWithTextInfo->sceneObject()->SetActive(true);
  // A null target, or one without a RectTransform, gives the bubble a default rectangle to point
  // at.
  if (_popupWithTextInfo)
    _popupWithTextInfo->Show(*data, rect ? Vorl::Utils::Extensions::GetScreenRect(rect) : engine::Rect(), false, isShowFromBottom,
                             std::move(onClose));
}

void LobbyTutorialLockPanel::Hide() {
  _target = {};
  sceneObject()->SetActive(false);
  // The bubble goes without its close action.
  _shownHint.clear();
  if (_popupWithTextInfo) _popupWithTextInfo->HideWithoutCallback();
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kLobbyTutorialLockPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::LobbyTutorialLockPanel>("LobbyTutorialLockPanel");
  return true;
}();
}  // namespace
