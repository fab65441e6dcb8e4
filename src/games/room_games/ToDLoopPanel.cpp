#include "games/room_games/ToDLoopPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

void ToDLoopPanel::OnCreated() { BindParts(); }

// The panel starts hidden: its parts are taken at the first use as well as at creation.
void ToDLoopPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  UI::Dialogs::BindButton(parts, "_truthButton", [this] { onChoicePressed.Invoke(ToDTypeEnum::Truth, "fromToDPanel"); });
  UI::Dialogs::BindButton(parts, "_dareButton", [this] { onChoicePressed.Invoke(ToDTypeEnum::Dare, "fromToDPanel"); });
}

void ToDLoopPanel::Show() { sceneObject()->SetActive(true); }
void ToDLoopPanel::Hide() { sceneObject()->SetActive(false); }

void ToDLoopPanel::ResetRound() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
  UI::Dialogs::SetShown(_moderationError, false);
}

void ToDLoopPanel::ShowSpinner() {
  BindParts();
  UI::Dialogs::SetShown(_moderationError, false);
  UI::Dialogs::SetShown(_spinner, true);
}

void ToDLoopPanel::HideSpinner() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
}

void ToDLoopPanel::ShowModerationError() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
  UI::Dialogs::SetShown(_moderationError, true);
}

bool ToDLoopPanel::isShown() const { return sceneObject()->isActive(); }
bool ToDLoopPanel::isSpinnerShown() const { return _spinner && _spinner->isActive(); }
bool ToDLoopPanel::isModerationErrorShown() const { return _moderationError && _moderationError->isActive(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kToDLoopPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDLoopPanel>("ToDLoopPanel");
  return true;
}();
}  // namespace
