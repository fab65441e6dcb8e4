/*
 * Passes a feature's active state to the room panel under the view's button type. The panel must
 * be set before an update, which otherwise does nothing.
 */
#include "ui/widgets/effects/AButtonElementView.h"

#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/RoomButtonPanel.h"

namespace Vorl::Widgets {

void AButtonElementView::OnCreated() {
  // Text that is no number, or one too large for an int, throws in stoi; the type set before then
  // stays.
  if (auto type = engine::TemplateValue(sceneObject(), "buttonType")) try {
      _buttonTypeSetting = static_cast<ButtonTypes>(std::stoi(*type));
    } catch (const std::exception&) {
    }
  BindParts();
}

void AButtonElementView::UpdateButton() {
  if (!_buttonPanel) return;
  // Missing data counts as inactive.
  if (_baseData && _baseData->isButtonActive()) _buttonPanel->ActivateButton(buttonType());
  else _buttonPanel->DeactivateButton(buttonType());
}

void AButtonElementView::ShowCounter(engine::SceneObject* counter, engine::Text* text, int64_t count) {
  if (text) text->SetText(std::to_string(count));
  if (counter) counter->SetActive(count > 0);
}

// The data is ignored, so data() stays empty here.
void SubmenuButtonElementView::Init(std::shared_ptr<ButtonPanelElementData>) {
  if (_buttonPanel) _buttonPanel->ActivateButton(ButtonTypes::submenu);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::AButtonElementView>("AButtonElementView");
  engine::ComponentRegistry::Register<Vorl::Widgets::SubmenuButtonElementView>("SubmenuButtonElementView");
  return true;
}();
}  // namespace
