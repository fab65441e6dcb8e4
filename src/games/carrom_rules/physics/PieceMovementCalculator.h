#pragma once
// The motion formulas: a piece slows down at a constant rate along a straight segment, so its
// position at any time is closed-form.

#include <optional>

#include "games/carrom_rules/physics/MoveTypes.h"

namespace Vorl::Carrom::Physics {

class PieceMovementCalculator {
 public:
  explicit PieceMovementCalculator(float slowdownAccel) : _slowdownAccel(slowdownAccel) {}

  // Callers ask for t at or after the segment's start; the piece stops for good at its stop time.
  Vector2 GetPositionAtTime(const MoveSegment& segment, float t) const;
  float GetStopTime(const MoveSegment& segment) const;
  Vector2 GetStopPosition(const MoveSegment& segment) const;
  float GetSpeedAtTime(const MoveSegment& segment, float t) const;
  Vector2 GetVelocityAtTime(const MoveSegment& segment, float t) const;
  // When the piece has covered distance s; none when it stops first.
  std::optional<float> GetTimeAtDistance(const MoveSegment& segment, float s) const;
  // The velocity with which a piece comes to rest exactly after the displacement (zero for none).
  Vector2 GetStartVelocityForMovement(Vector2 movement) const;
  MoveRay ConstructMovement(Vector2 fromPos, Vector2 toPos) const;
  MoveRay ConstructRicochetMovement(Vector2 fromPos, Vector2 movement, float normalizedHitPoint, float hitSlowdown) const;

  float slowdownAccel() const { return _slowdownAccel; }

 private:
  float _slowdownAccel;
};

}  // namespace Vorl::Carrom::Physics
