/*
 * Keeps a pressable icon in step with an on/off state and scales the button in and out. A click
 * reaches OnPressed, which flips the state, draws it through SetMode and then tells the onChanged
 * listeners. Showing and hiding share one tween, so the latest request replaces the one still
 * running.
 */
#include "ui/widgets/lists/SwapSpriteButton.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/SimpleButtons.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);

namespace Vorl::Widgets {

void SwapSpriteButton::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  auto self = weak<SwapSpriteButton>();
  OnClickOf(this, [self] {
    if (auto* b = self.get()) b->OnPressed();
  });
}

// Found on first use and kept; a null result is not kept, so the next call looks again.
engine::RectTransform* SwapSpriteButton::RectTransform() {
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(sceneObject());
  return _rectTransform;
}

void SwapSpriteButton::SetActiveWithFade(bool value) {
  if (value == _isActive) return;
  _isActive = value;
  engine::RectTransform* rect = RectTransform();
  if (value) {
    sceneObject()->SetActive(true);
    // Ends a shrink still running, which would otherwise work against the growth and switch the
    // object off when it completed.
    _tweener.Kill();
    if (rect) _tweener = engine::Tweens::Scale(rect, 1.0f, ANIMATION_DURATION);
    return;
  }
  _tweener.Kill();
  if (!rect) {
    sceneObject()->SetActive(false);
    return;
  }
  auto self = weak<SwapSpriteButton>();
  // The object goes off only once the scale is 0; off any sooner, the shrink would not be seen.
  _tweener = engine::Tweens::Scale(rect, 0.0f, ANIMATION_DURATION).OnComplete([self] {
    if (auto* b = self.get()) b->sceneObject()->SetActive(false);
  });
}

void SwapSpriteButton::OnPressed() {
  // Flipped before the event, so a listener that reads isEnabled() gets the new state.
  _isEnabled = !_isEnabled;
  SetMode(_isEnabled);
  onChanged.Invoke(_isEnabled);
}

// Changes the picture alone: _isEnabled stays as it is and onChanged is not raised.
void SwapSpriteButton::SetMode(bool enabledButton) {
  // A button that starts hidden has not woken yet: its icon is found on first use.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_icon) _icon->SetSprite(enabledButton ? _enabledIcon : _disabledIcon);
}

void SwapSpriteButton::SetColor(engine::Color color) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_icon) _icon->SetColor(color);
}

void SwapSpriteButton::SetActive(bool value) { sceneObject()->SetActive(value); }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kSwapSpriteButtonRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::SwapSpriteButton>("SwapSpriteButton");
  return true;
}();
}  // namespace
