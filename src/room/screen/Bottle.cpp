/*
 * Turns the bottle to a seat, or through a preview spin, with a routine that writes the angle once
 * a frame. Rotate works out the turning time and end angle and starts Spin; CheckTargetDirection
 * may move that end angle while Spin runs. Rotate, FakeRotate, PointAt and Reset first stop the
 * running routine, so two spins never write the angle together.
 */
#include "room/screen/Bottle.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/utils/common/MathUtils.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Room {

void Bottle::OnCreated() {
  _rect = engine::RectTransform::Of(sceneObject());
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

RemoteRawImage* Bottle::picture() {
  // The picture's own component is made with its object, after the bottle's.
  if (!_bottleImage) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  return _bottleImage;
}

void Bottle::ShowPicture(const std::string& url) {
  if (RemoteRawImage* image = picture()) image->Load(url);
}

// Folds the rotation into [0, 360). fmod keeps the sign, so -1121.552 gives -41.552, and the added
// turn makes it 318.448.
float Bottle::angle() const {
  if (!_rect) return 0;
  float a = std::fmod(_rect->localEulerZ(), 360.0f);
  return a < 0 ? a + 360.0f : a;
}

void Bottle::SetAngle(float degrees) {
  if (_rect) _rect->SetLocalEulerZ(degrees);
  if (_shadow) _shadow->SetLocalEulerZ(degrees);
}

// Without a view, a container or a valid seat the answer is 0, which is straight up.
float Bottle::DirectionTo(int targetPosition) const {
  if (!_view || !_view->playersContainer()) return 0;
  const auto& slots = _view->playerSlots();
  if (targetPosition < 0 || targetPosition >= static_cast<int>(slots.size()) || !slots[targetPosition]) return 0;
  const engine::Vector3 from = _view->playersContainer()->position();
  const engine::Vector3 to = engine::RectTransform::Of(slots[targetPosition]->sceneObject())->position();
  return MathUtils::AngleBetween360(engine::Vector3(0, 1, 0), engine::Vector3(to.x - from.x, to.y - from.y, 0));
}

void Bottle::Rotate(int targetPosition, float spinningTime) {
  // The pause is taken out of the total: with a pause of 2, a spinningTime of 5 leaves 3 seconds
  // of turning, and 2 or less leaves none.
  _spinTime = spinningTime - _spinPauseTime;
  StopAllRoutines();
  _currentTargetPosition = targetPosition;
  // Whole turns are subtracted because a falling angle is clockwise. With three turns, a seat at
  // 90 gives -990, so a bottle standing at 40 turns 1030 degrees.
  _targetAngle = DirectionTo(targetPosition) - 360.0f * static_cast<float>(_rotatesInSpin);
  Logg::LogTrace("Bottle must be on player N: " + std::to_string(targetPosition) + " / Angle must be: " +
                 std::to_string(static_cast<int>(std::nearbyint(std::fabs(std::fmod(_targetAngle, 360.0f))))));
  StartRoutine(Spin(angle()));
}

void Bottle::CheckTargetDirection(int targetPosition) {
  // -1 means that no spin towards a seat is under way, so there is nothing to redirect.
  if (_currentTargetPosition == -1 || targetPosition == _currentTargetPosition) return;
  Logg::LogTrace("Target player position was changed after starting rotation! Changing target...");
  // Only the end angle changes. Spin reads it anew each frame, so the turn bends towards the new
  // seat without restarting its clock.
  _targetAngle = DirectionTo(targetPosition) - 360.0f * static_cast<float>(_rotatesInSpin);
  Logg::LogTrace("Now bottle will be on player N: " + std::to_string(targetPosition) + " / Angle will be: " +
                 std::to_string(static_cast<int>(std::nearbyint(std::fabs(std::fmod(_targetAngle, 360.0f))))));
}

void Bottle::FakeRotate() {
  _spinTime = 3 - _spinPauseTime;
  StopAllRoutines();
  StartRoutine(FakeSpin(angle()));
}

engine::Routine Bottle::FakeSpin(float startAngle) {
  for (float t = 0; t < _spinTime; t += engine::Time::deltaTime()) {
    // The outer clamp keeps an ease curve that overshoots from carrying the bottle past its end
    // angle.
    const float f = std::clamp(engine::EaseValue(_easeFunc, std::clamp(t / _spinTime, 0.0f, 1.0f)), 0.0f, 1.0f);
    // The preview turns the bottle only; its shadow stays.
    if (_rect) _rect->SetLocalEulerZ(startAngle + f * (kFakeSpinEndAngle - startAngle));
    co_await engine::WaitForFrameEnd();
  }
  co_await engine::WaitSeconds(_spinPauseTime);
  onSpinFinished.Invoke();
}

engine::Routine Bottle::Spin(float startAngle) {
  // A spin entered late, with no turning time left, shows the bottle where it stands: on the seat.
  if (_spinTime <= 0) SetAngle(_targetAngle);
  for (float t = 0; t < _spinTime; t += engine::Time::deltaTime()) {
    const float f = std::clamp(engine::EaseValue(_easeFunc, std::clamp(t / _spinTime, 0.0f, 1.0f)), 0.0f, 1.0f);
    SetAngle(startAngle + f * (_targetAngle - startAngle));
    co_await engine::WaitForFrameEnd();
  }
  // The turn ends on the seat exactly, whatever the last frame's time.
  SetAngle(_targetAngle);
  co_await engine::WaitSeconds(_spinPauseTime);
  onSpinFinished.Invoke();
  _currentTargetPosition = -1;
}

void Bottle::PointAt(int targetPosition) {
  // A spin left running would overwrite this angle on its next frame. The stopped spin does not
  // raise onSpinFinished.
  StopAllRoutines();
  _currentTargetPosition = -1;
  SetAngle(DirectionTo(targetPosition));
}

// The bottle stays at the angle it had reached, and the stopped spin raises no onSpinFinished.
void Bottle::Reset() {
  StopAllRoutines();
  _currentTargetPosition = -1;
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kBottleRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::Bottle>("Bottle");
  return true;
}();
}  // namespace
