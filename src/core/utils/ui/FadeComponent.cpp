/*
 * Steps the alpha of a graphic or canvas group between zero and its designed value on a routine.
 * The base class holds the timing and the in-progress flag; the subclasses supply the target
 * through the four graphic hooks. The immediate versions stop the routine and set the end state
 * directly.
 */
#include "core/utils/ui/FadeComponent.h"

#include "engine/ui/UiElements.h"

namespace Vorl::Utils::UI {

void IFadeComponent::Fade() { Fade(_duration); }
void IFadeComponent::Fade(float duration) { StartFade(true, duration); }
void IFadeComponent::Show() { Show(_duration); }
void IFadeComponent::Show(float duration) { StartFade(false, duration); }

void IFadeComponent::StartFade(bool isFading, float duration) {
  if (_fadeInProgress) return;
  StartRoutine(FadeRoutine(isFading, duration));
}

engine::Routine IFadeComponent::FadeRoutine(bool isFading, float duration) {
  InitIfNot();
  _fadeInProgress = true;
  SetGraphicEnabled(true);
  const float from = isFading ? 1.0f : 0.0f;
  const float to = isFading ? 0.0f : 1.0f;
  // At least one step, since the count is a divisor.
  const int steps = std::max(1, _fadeSteps);
  for (int i = 0; i <= steps; ++i) {
    // The curve scales the designed alpha: halfway through a linear fade, 0.8 becomes 0.4. Both
    // ends are written, so 25 steps make 26 writes.
    SetGraphicAlpha(Easing::Get(static_cast<float>(i) / static_cast<float>(steps), from, to, easing) * _cachedAlpha);
    co_await engine::WaitSeconds(duration / static_cast<float>(steps));
  }
  SetGraphicEnabled(!isFading);
  _fadeInProgress = false;
}

void IFadeComponent::FadeImmidiately() {
  // Stopped first, or a running fade would overwrite the alpha at its next step.
  StopAllRoutines();
  InitIfNot();
  SetGraphicAlpha(0.0f);
  SetGraphicEnabled(false);
  _fadeInProgress = false;
}

void IFadeComponent::ShowImmidiately() {
  StopAllRoutines();
  SetGraphicAlpha(_cachedAlpha);
  SetGraphicEnabled(true);
  _fadeInProgress = false;
}

// The designed alpha is read once, before any fade changes it; a later reading could take a
// half-faded value for the full one.
void IFadeComponent::InitIfNot() {
  if (_inited) return;
  InitGraphic();
  _cachedAlpha = GetGraphicAlpha();
  _inited = true;
}

void IFadeComponent::OnCreated() { InitIfNot(); }

void IFadeComponent::OnHidden() {
  // A stopped routine never reaches its own reset, and a flag left set would make StartFade ignore
  // every later request.
  _fadeInProgress = false;
  StopAllRoutines();
}

// ---- canvas group

void CanvasGroupFadeComponent::InitGraphic() {
  canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!canvasGroup) canvasGroup = sceneObject()->FindComponentInChildren<engine::OpacityGroup>(true);
}

void CanvasGroupFadeComponent::SetGraphicAlpha(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

// Without a target the alpha reads as 1 and the setters do nothing.
float CanvasGroupFadeComponent::GetGraphicAlpha() const { return canvasGroup ? canvasGroup->alpha() : 1.0f; }

void CanvasGroupFadeComponent::SetGraphicEnabled(bool enabled) {
  if (canvasGroup && canvasGroup->sceneObject()) canvasGroup->sceneObject()->SetActive(enabled);
}

// ---- graphic

void GraphicFadeComponent::InitGraphic() {
  graphic = sceneObject()->FindComponent<engine::Graphic>();
  if (!graphic) graphic = sceneObject()->FindComponentInChildren<engine::Graphic>(true);
}

void GraphicFadeComponent::SetGraphicAlpha(float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

float GraphicFadeComponent::GetGraphicAlpha() const { return graphic ? graphic->alpha() : 1.0f; }

void GraphicFadeComponent::SetGraphicEnabled(bool enabled) {
  if (graphic) graphic->SetEnabled(enabled);
}

}  // namespace Vorl::Utils::UI
