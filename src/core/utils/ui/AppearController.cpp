/*
 * Fades an element toward its visible or hidden target a little each frame. SetVisible only sets
 * the target and starts the animation; Update moves the alpha until it passes the end, then stops.
 */
#include "core/utils/ui/AppearController.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Utils {

void IAppearController::SetVisible(bool value) {
  _visible = value;
  _animating = true;
  // Only an object that was switched off starts from alpha 0; an active one goes on from its
  // current alpha, so reversing mid-fade doesn't jump.
  if (value && sceneObject() && !sceneObject()->isActive()) {
    sceneObject()->SetActive(true);
    SetAlpha(0.0f);
  }
}

void IAppearController::Update() {
  if (!_animating) return;
  const float dt = engine::Time::deltaTime();
  float alpha = GetAlpha();
  if (_visible) {
    // With no time set, a step of 2 passes the end from any alpha in 0 to 1, finishing in one
    // frame.
    alpha += appearTime > 0 ? dt / appearTime : 2.0f;
    if (alpha > 1) _animating = false;
  } else {
    alpha -= disappearTime > 0 ? dt / disappearTime : 2.0f;
    if (alpha < 0) _animating = false;
  }
  SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
  // Waits for the end of the fade, as switching off earlier would cut it short.
  if (!_animating && !_visible && disabling && sceneObject()) sceneObject()->SetActive(false);
}

engine::Image* ImageAppearController::Image() {
  // Looked up on first need and kept; a failed search is repeated on the next call.
  if (!_imageRef && sceneObject()) _imageRef = sceneObject()->FindComponent<engine::Image>();
  return _imageRef;
}

void ImageAppearController::SetAlpha(float alpha) {
  if (auto* image = Image()) image->SetAlpha(alpha);
}

float ImageAppearController::GetAlpha() {
  auto* image = Image();
  return image ? image->alpha() : 0.0f;
}

}  // namespace Vorl::Utils
