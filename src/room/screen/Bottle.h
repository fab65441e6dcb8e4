#pragma once
// The bottle in the middle of the table. Told the seat the server chose, it turns several whole
// turns clockwise along an ease curve, stops pointing at that seat, pauses and raises
// onSpinFinished; when the chosen seat changes while it turns, it turns on to the new seat.

#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
}
class RemoteRawImage;

namespace Vorl::Room {

class RoomScreenView;

class Bottle : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Signal<> onSpinFinished;

  float _spinTime = 2;
  float _spinPauseTime = 2;
  int _rotatesInSpin = 3;
  engine::Ease _easeFunc = engine::Ease::OutCubic;

  void SetView(RoomScreenView* view) { _view = view; }
  // Turns to the seat so that the whole sequence, the pause included, lasts `spinningTime`.
  void Rotate(int targetPosition, float spinningTime);
  void CheckTargetDirection(int targetPosition);
  // The preview spin of the season pass's bottle prizes: three seconds in all, the pause
  // included, always to the same end angle, with no seat.
  void FakeRotate();
  static constexpr float kFakeSpinEndAngle = -1121.552f;
  void Reset();
  // Points at the seat at once (a table entered after the spin).
  void PointAt(int targetPosition);
  // The bottle's picture ("_bottleImage"): the drawn bottle shows until it has arrived.
  void ShowPicture(const std::string& url);
  RemoteRawImage* picture();

  int currentTargetPosition() const { return _currentTargetPosition; }
  float angle() const;
  // The counter-clockwise angle in [0, 360) from straight up to the seat, seen from the seats'
  // container.
  float DirectionTo(int targetPosition) const;

 protected:
  void OnCreated() override;

 private:
  engine::Routine Spin(float startAngle);
  engine::Routine FakeSpin(float startAngle);
  void SetAngle(float degrees);

  RoomScreenView* _view = nullptr;
  engine::RectTransform* _rect = nullptr;
  VORL_OPTIONAL_PART(engine::RectTransform, _shadow);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _bottleImage);
  int _currentTargetPosition = -1;
  float _targetAngle = 0;
};

}  // namespace Vorl::Room
