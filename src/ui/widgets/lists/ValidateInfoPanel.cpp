/*
 * Shows an error on a panel that hides itself after a delay. ShowTextError and ShowError both
 * store the caller's callback and go on to Show, which fills the panel and starts the countdown;
 * Hide switches everything off and runs the callback.
 */
#include "ui/widgets/lists/ValidateInfoPanel.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/HintWithText.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::HintWithText);

namespace Vorl::Widgets {

using Vorl::UI::SettingsErrorType;

void ValidateInfoPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ValidateInfoPanel::ShowTextError(const std::string& message, std::function<void()> onHide) {
  // Takes the place of an earlier callback, which is dropped without being run.
  _onHide = std::move(onHide);
  Show(FooterInfoType::negative, message);
}

void ValidateInfoPanel::ShowError(SettingsErrorType errorType, std::function<void()> onHide) {
  _onHide = std::move(onHide);
  switch (errorType) {
    case SettingsErrorType::nameLength:
    case SettingsErrorType::nameOther:
    case SettingsErrorType::cantOlder:
    case SettingsErrorType::cantYounger:
    case SettingsErrorType::cantBaby:
    case SettingsErrorType::photoReject:
    case SettingsErrorType::photoLimit:
    case SettingsErrorType::other: {
      const auto* texts = Vorl::UI::ISettingsErrorTexts::Current();
      // With no text source set, the panel still opens, with an empty message.
      Show(FooterInfoType::negative, texts ? texts->MessageOf(errorType) : std::string());
      return;
    }
    default: return;
  }
}

void ValidateInfoPanel::Show(FooterInfoType type, const std::string& message) {
  if (type == FooterInfoType::positive) return;
  sceneObject()->SetActive(true);
  // Components of inner objects are added after this one wakes: found on first use.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Drops the countdown of an earlier error, so the new one gets its full time: with a delay of 3,
  // errors at 0 s and 2 s hide at 5 s, not at 3 s.
  StopAllRoutines();
  StartRoutine(HideLater());
  if (_icon) _icon->SetActive(true);
  if (_hintWithText) _hintWithText->Show(message, false);
}

engine::Routine ValidateInfoPanel::HideLater() {
  co_await engine::WaitSeconds(_timeToHide);
  Hide();
}

void ValidateInfoPanel::Hide() {
  sceneObject()->SetActive(false);
  if (_icon) _icon->SetActive(false);
  if (_hintWithText) _hintWithText->SetActive(false);
  // Comes last, so the callback finds the panel already off.
  if (_onHide) _onHide();
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kValidateInfoPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::ValidateInfoPanel>("ValidateInfoPanel");
  return true;
}();
}  // namespace
