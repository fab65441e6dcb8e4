#include "ui/lobby/LobbyOverlays.h"

#include "app/shell/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl::UI {

void HardLockTutorialPanel::Awake() {
  engine::TemplateParts parts(gameObject());
  parts.BindOptional(_hand, "_hand");
  parts.BindOptional(_hint, "_hint");
  parts.BindOptional(_shadow, "_shadow");
  if (auto* rect = _hand ? _hand->GetComponent<engine::RectTransform>() : nullptr) _handHome = rect->anchoredPosition();
}

void HardLockTutorialPanel::Show(const ShowSettings& settings) {
  gameObject()->SetActive(true);
  _target = settings.targetObject ? settings.targetObject->weak() : engine::Weak<engine::GameObject>();
  _handShown = settings.isNeedToShowHand && _hand;
  if (_hand) {
    _hand->SetActive(_handShown);
    auto* rect = _hand->GetComponent<engine::RectTransform>();
    if (_handShown && rect) {
      rect->SetAnchoredPosition(settings.handBasePosition);
      const engine::Vector2 to{settings.handBasePosition.x + settings.handMovementDirection.x * settings.handMovementOffset,
                               settings.handBasePosition.y + settings.handMovementDirection.y * settings.handMovementOffset};
      engine::Tweens::Move(rect, to, settings.handMovementDuration)
          .SetLoops(-1, settings.handTweenLoopType == 1 ? engine::LoopType::Yoyo : engine::LoopType::Restart);
    }
  }
  _hintText.clear();
  if (settings.isNeedToShowHint) {
    _hintText = Shell::LocalizationData::instance().GetString(settings.localizationKey, settings.defaultText);
    auto* point = settings.hintPoint ? settings.hintPoint->GetComponent<engine::RectTransform>() : nullptr;
    if (_hint) _hint->Show(point ? point->rectInParent() : engine::Rect(), _hintText, false, false, nullptr);
  }
  _shadowShown = settings.isNeedShadowOnBack;
  if (_shadow) _shadow->SetActive(_shadowShown);
  _isNeedDestroyAfterShow = settings.isNeedDestroyAfterShow;
}

void HardLockTutorialPanel::Hide() {
  if (_hand) {
    if (auto* rect = _hand->GetComponent<engine::RectTransform>()) {
      engine::Tweens::Kill(rect);
      rect->SetAnchoredPosition(_handHome);
    }
  }
  _target = {};
  if (_isNeedDestroyAfterShow) engine::GameObject::Destroy(gameObject());
  else gameObject()->SetActive(false);
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::HardLockTutorialPanel>("HardLockTutorialPanel");
  return true;
}();
}  // namespace
