/*
 * Tints a button's graphic while it is disabled and restores the graphic's own colour afterwards.
 * Both setters share one remembered normal colour and one flag, so they can be mixed on the same
 * button.
 */
#include "ui/widgets/player/DisableButtonComponent.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

void DisableButtonComponent::OnCreated() {
  if (!_button) _button = sceneObject()->FindComponent<engine::Button>();
  if (!_targetGraphic) _targetGraphic = sceneObject()->FindComponent<engine::Graphic>();
}

void DisableButtonComponent::SetDisabledState(bool isDisabled) {
  _isDisabled = isDisabled;
  if (_button) _button->SetInteractable(!isDisabled);
  if (!_targetGraphic) return;
  // The graphic's own colour comes back when the button is enabled again.
  if (!_normalKnown) {
    // Taken once, before the first tint. Taken later, it could pick up the disabled colour as the
    // normal one.
    _normalColor = _targetGraphic->color();
    _normalKnown = true;
  }
  engine::Color c = isDisabled ? _disabledColor : _normalColor;
  // The current alpha is kept, so a graphic faded to 0.4 stays at 0.4 in either colour.
  c.a = _targetGraphic->alpha();
  _targetGraphic->SetColor(c);
}

// Needs both the button and the graphic, or even the flag stays unchanged. The colour is applied
// with its own alpha here.
void DisableButtonComponent::SetButtonDisabled(bool isDisabled) {
  if (!_button || !_targetGraphic) return;
  if (!_normalKnown) {
    _normalColor = _targetGraphic->color();
    _normalKnown = true;
  }
  _isDisabled = isDisabled;
  _targetGraphic->SetColor(isDisabled ? _disabledColor : _normalColor);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kDisableButtonComponentRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::DisableButtonComponent>("DisableButtonComponent");
  return true;
}();
}  // namespace
