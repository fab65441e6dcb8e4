/*
 * Turns the finger's horizontal drag into a striker shift and draws the knob there. The shift is
 * the state kept; the knob's place is computed from it and the track's half width, for drags and
 * outside placement alike. A begin sets the dragging flag that moves and the end require.
 * Switching the slider off mid-drag clears the flag without raising onDragEnd.
 */
#include "games/minigames/CarromStrikerPositionerView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteImageLoad.h"

namespace Vorl::MiniGames {

void CarromStrikerPositionerView::Bind() {
  EnsureParts();
  // The track's colour is read once, before a drag can tint it; a later read could take the drag
  // colour for the default.
  if (_defaultColorRead) return;
  _defaultColorRead = true;
  if (_dragAreaImage) _dragAreaDefaultColor = _dragAreaImage->color();
}

float CarromStrikerPositionerView::HalfTravel() const {
  engine::SceneObject* track = _dragAreaRt ? static_cast<engine::SceneObject*>(_dragAreaRt) : sceneObject();
  auto* rect = track ? engine::RectTransform::Of(track) : nullptr;
  // Zero means no usable track, and MoveKnobBy then stops before dividing by it.
  return rect ? rect->width() / 2 : 0.0f;
}

void CarromStrikerPositionerView::SetDragEnabled(bool enabled) {
  Bind();
  _dragEnabled = enabled;
  if (_canvasGroup) _canvasGroup->SetAlpha(enabled ? 1.0f : 0.5f);
  // A drag under way when the slider turns off ends here: its colour goes back.
  if (!enabled && _dragging) {
    _dragging = false;
    if (_dragAreaImage) _dragAreaImage->SetColor(_dragAreaDefaultColor);
  }
}

void CarromStrikerPositionerView::SetStrikerPos(float shift) {
  Bind();
  // Clamping would let NaN through, so a shift that isn't finite goes to the centre.
  _currentStrikerPos = std::isfinite(shift) ? std::clamp(shift, -1.0f, 1.0f) : 0.0f;
  auto* knob = _strikerRt ? engine::RectTransform::Of(_strikerRt) : nullptr;
  if (!knob) return;
  knob->SetAnchorMin({0.5f, 0.5f});
  knob->SetAnchorMax({0.5f, 0.5f});
  knob->SetPivot({0.5f, 0.5f});
  knob->SetAnchoredPosition({_currentStrikerPos * HalfTravel(), knob->anchoredPosition().y});
}

void CarromStrikerPositionerView::SetStrikerImage(const std::string& imgPath) {
  Bind();
  if (imgPath.empty() || !_strikerImage) return;
  Widgets::LoadRemoteImage(_strikerImage, imgPath);
}

void CarromStrikerPositionerView::OnBeginDrag(engine::PointerInput& eventData) {
  Bind();
  if (!_dragEnabled) return;
  _dragging = true;
  if (_dragAreaImage) _dragAreaImage->SetColor(_dragColor);
  // Raised before the first move; a listener that disables the slider here clears the flag, and
  // MoveKnobBy then does nothing.
  onBeginDrag.Invoke();
  // The drag begins once the finger has gone a little way: the knob goes that way too, so that
  // it stays under the finger.
  if (eventData.delta.x != 0) MoveKnobBy(eventData.delta.x);
}

void CarromStrikerPositionerView::OnDrag(engine::PointerInput& eventData) {
  Bind();
  if (!_dragEnabled || !_dragging) return;
  MoveKnobBy(eventData.delta.x);
}

void CarromStrikerPositionerView::MoveKnobBy(float dx) {
  auto* knob = _strikerRt ? engine::RectTransform::Of(_strikerRt) : nullptr;
  const float half = HalfTravel();
  if (!knob || half <= 0 || !_dragging) return;
  // With half 150 and shift 0.2, a dx of 45 gives 30 + 45 = 75, so shift 0.5. Travel past an end
  // is dropped, not stored.
  const float x = std::clamp(_currentStrikerPos * half + dx / _canvasScaleFactor, -half, half);
  SetStrikerPos(x / half);
  onDrag.Invoke(_currentStrikerPos);
}

void CarromStrikerPositionerView::OnEndDrag(engine::PointerInput&) {
  Bind();
  if (!_dragEnabled || !_dragging) return;
  // Cleared before the signal, so a listener that disables the slider finds no drag left to end.
  _dragging = false;
  if (_dragAreaImage) _dragAreaImage->SetColor(_dragAreaDefaultColor);
  onDragEnd.Invoke();
}

CarromStrikerPositionerView* CarromStrikerPlacePanel::striker() {
  // A found slider is cached; a failed search is repeated on the next call.
  if (!_striker && sceneObject()) _striker = sceneObject()->FindComponentInChildren<CarromStrikerPositionerView>(true);
  return _striker;
}

}  // namespace Vorl::MiniGames

namespace {
[[maybe_unused]] const bool kCarromStrikerPositionerRegistered = [] {
  using namespace Vorl::MiniGames;
  engine::ComponentRegistry::Register<CarromStrikerPositionerView>("CarromStrikerPositionerView");
  engine::ComponentRegistry::Register<CarromStrikerPlacePanel>("CarromStrikerPlacePanel");
  return true;
}();
}  // namespace
