/*
 * Turns a finger's pull, or a shot given by ShowAim, into the arrow's angle and length and the
 * size of the circle at its foot. A pull runs through OnBeginDrag, OnDrag and OnEndDrag, which
 * share the press position and the dragging flag; a given shot starts in ShowAim and needs
 * repeated Update calls with the same clock to grow. A negative `_growStartedAt` means nothing is
 * growing.
 */
#include "games/minigames/StrikerDirectionAimView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"

namespace Vorl::MiniGames {

namespace {
constexpr float kAimArrowWidth = 6.0f;
float AimLength(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void StrikerDirectionAimView::Bind(engine::SceneObject* root) {
  _rt = root;
  // A null root finds no part: the drag zone is cleared.
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* zone = engine::RectTransform::Of(_dragZone)) {
    // Around the striker, at the arrow's foot.
    zone->SetAnchorMin({0.5f, 0.0f});
    zone->SetAnchorMax({0.5f, 0.0f});
    zone->SetPivot({0.5f, 0.5f});
    zone->SetAnchoredPosition({0, 0});
  }
  _dragging = false;
  _growStartedAt = -1;
  // Position, rotation and length all act from the pivot, so the bottom centre keeps the arrow's
  // foot in place while it turns and grows.
  if (auto* rect = engine::RectTransform::Of(_rt)) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.0f});
  }
  HideAim();
}

// ShowAim uses this as the upper bound of a std::clamp from 0, which must not be negative.
void StrikerDirectionAimView::SetMaxForceDistance(float distance) { _maxForceDistance = std::max(0.0f, distance); }

void StrikerDirectionAimView::SetAnchoredPosition(engine::Vector2 at) {
  if (auto* rect = engine::RectTransform::Of(_rt)) rect->SetAnchoredPosition(at);
}

void StrikerDirectionAimView::HideAim() {
  if (_rt) _rt->SetActive(false);
  _growStartedAt = -1;
}

bool StrikerDirectionAimView::shown() const { return _rt && _rt->isActive(); }

float StrikerDirectionAimView::arrowLength() const {
  auto* rect = engine::RectTransform::Of(_rt);
  return rect ? rect->sizeDelta().y : 0.0f;
}

// The unrotated arrow points up while atan2 measures from the x axis, hence the 90 degrees taken
// off: (0, 1) gives 0 and (1, 0) gives -90.
void StrikerDirectionAimView::Point(engine::Vector2 direction) {
  if (auto* rect = engine::RectTransform::Of(_rt))
    rect->SetLocalEulerZ(std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f - 90.0f);
}

void StrikerDirectionAimView::SetDragZone(float size) {
  if (auto* zone = engine::RectTransform::Of(_dragZone)) zone->SetSizeDelta({size, size});
}

float StrikerDirectionAimView::dragZoneSize() const {
  auto* zone = engine::RectTransform::Of(_dragZone);
  return zone ? zone->sizeDelta().x : 0.0f;
}

// A force of 150 gives a length of 63; below about 11.9 the length stays at the minimum of 5.
void StrikerDirectionAimView::SetForce(float force) {
  if (auto* rect = engine::RectTransform::Of(_rt))
    rect->SetSizeDelta({kAimArrowWidth, std::max(_minScaleValue, force * _offsetCoeff)});
}

bool StrikerDirectionAimView::OnBeginDrag(engine::Vector2 pressPosition) {
  _dragging = dragEnabled;
  if (!_dragging) return false;
  _pressPosition = pressPosition;
  _direction = {0, 0};
  return true;
}

void StrikerDirectionAimView::OnDrag(engine::Vector2 pointer) {
  if (!_dragging || !dragEnabled || !_rt) return;
  // Stops a shown shot's growth, or the next Update would overwrite the pull's sizes.
  _growStartedAt = -1;
  _rt->SetActive(true);
  // Pulling down aims up.
  _direction = _pressPosition - pointer;
  Point(_direction);
  // Pressed at (100, 100) with the finger at (100, 40), the direction is (0, 60): force 60, circle
  // 60, arrow 25.2.
  const float force = std::min(_maxForceDistance, AimLength(_direction));
  SetDragZone(std::max(_minScaleValue, force));
  SetForce(force);
}

std::optional<engine::Vector2> StrikerDirectionAimView::OnEndDrag(engine::Vector2 pointer) {
  HideAim();
  const bool wasDragging = _dragging;
  _dragging = false;
  // Aiming switched off during the pull also cancels the shot, and a zero full-force length must
  // not reach the division below.
  if (!wasDragging || !dragEnabled || _maxForceDistance <= 0.0f) return std::nullopt;
  _direction = _pressPosition - pointer;
  SetDragZone(_maxForceDistance);
  SetForce(_maxForceDistance);
  // With a full pull of 150, (0, 60) returns (0, 0.4), and a pull of 300 returns a length of 2.
  return engine::Vector2{_direction.x / _maxForceDistance, _direction.y / _maxForceDistance};
}

void StrikerDirectionAimView::ShowAim(engine::Vector2 strikerPos, engine::Vector2 direction, float normalizedForceDistance,
                                      double now) {
  if (!_rt) return;
  SetAnchoredPosition(strikerPos);
  _rt->SetActive(true);
  SetDragZone(_minScaleValue);
  SetForce(0);
  Point(direction);
  _growTo = std::clamp(_maxForceDistance * normalizedForceDistance, 0.0f, _maxForceDistance);
  _growStartedAt = now;
}

void StrikerDirectionAimView::Update(double now) {
  if (_growStartedAt < 0) return;
  const float k = std::clamp(static_cast<float>((now - _growStartedAt) / kShowAimSeconds), 0.0f, 1.0f);
  SetDragZone(_minScaleValue + (std::max(_minScaleValue, _growTo) - _minScaleValue) * k);
  // Growth starts from the force whose arrow is just the minimum, 5 / 0.42 or about 11.9; starting
  // lower would leave the arrow still at first. Towards 75, halfway is a force of about 43.5 and
  // an arrow of about 18.
  SetForce(_minScaleValue / _offsetCoeff + (std::max(_minScaleValue / _offsetCoeff, _growTo) - _minScaleValue / _offsetCoeff) * k);
  // Only the growth ends here; the arrow stays visible until HideAim.
  if (k >= 1.0f) _growStartedAt = -1;
}

}  // namespace Vorl::MiniGames
