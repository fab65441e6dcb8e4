/*
 * Solves motion under constant deceleration, turning a segment's start speed into position, speed,
 * stopping point or arrival time, and a wanted displacement back into a start velocity. MoveRay
 * splits the velocity into direction and magnitude once, and the formulas work from those two. The
 * deceleration must be positive, because it is the divisor for the stop and arrival times. The
 * event factories fill in the results that the collision tests return.
 */
#include "games/carrom_rules/physics/PieceMovementCalculator.h"

#include <algorithm>
#include <cmath>

#include "games/carrom_rules/physics/VectorMath.h"

namespace Vorl::Carrom::Physics {

// Direction and magnitude are derived here only, so changing Velocity later would leave them
// stale; build a new ray instead. (3,4) gives magnitude 5 and direction (0.6,0.8). A zero velocity
// gets a zero direction, which holds the piece at its start.
MoveRay::MoveRay(Vector2 startPoint, Vector2 velocity) : StartPoint(startPoint), Velocity(velocity) {
  VelocityMagnitude = Magnitude(velocity);
  Direction = VelocityMagnitude > 0.0f ? velocity / VelocityMagnitude : Vector2{};
}

// Both kind flags stay false, which marks a hit between two pieces.
CollisionInfo CollisionInfo::CreatePiecesCollision(float time, int32_t firstId, MoveRay firstRay, int32_t secondId,
                                                   MoveRay secondRay) {
  CollisionInfo c;
  c.HadCollision = true;
  c.CollisionTime = time;
  c.FirstPieceId = firstId;
  c.FirstPieceNextMove = firstRay;
  c.SecondPieceId = secondId;
  c.SecondPieceNextMove = secondRay;
  return c;
}

CollisionInfo CollisionInfo::CreateBorderCollision(float time, int32_t id, MoveRay ray) {
  CollisionInfo c;
  c.HadCollision = true;
  c.IsBorderCollision = true;
  c.CollisionTime = time;
  c.FirstPieceId = id;
  c.FirstPieceNextMove = ray;
  // Must be set, because the default of 0 is the striker's id.
  c.SecondPieceId = -1;
  return c;
}

CollisionInfo CollisionInfo::CreatePocketCollision(float time, int32_t id, Vector2 hitPosition) {
  CollisionInfo c;
  c.HadCollision = true;
  c.IsPocketCollision = true;
  c.CollisionTime = time;
  c.FirstPieceId = id;
  c.FirstPieceNextMove = MoveRay(hitPosition, Vector2{});
  c.SecondPieceId = -1;
  return c;
}

Vector2 PieceMovementCalculator::GetPositionAtTime(const MoveSegment& segment, float t) const {
  const float v = segment.Ray.VelocityMagnitude;
  const float a = _slowdownAccel;
  // Limits the elapsed time to the stopping time, since the parabola would otherwise carry the
  // piece backwards. With speed 4 and deceleration 2 it stops after 2 seconds at distance 4;
  // unlimited, 4 seconds would put it back at its start.
  const float tau = std::min(std::fabs(v / a), t - segment.StartTime);
  const float distance = v * tau - a * tau * tau / 2.0f;
  return segment.Ray.StartPoint + segment.Ray.Direction * distance;
}

float PieceMovementCalculator::GetStopTime(const MoveSegment& segment) const {
  return segment.StartTime + segment.Ray.VelocityMagnitude / _slowdownAccel;
}

Vector2 PieceMovementCalculator::GetStopPosition(const MoveSegment& segment) const {
  const float v = segment.Ray.VelocityMagnitude;
  return segment.Ray.StartPoint + segment.Ray.Direction * (v * v / (2.0f * _slowdownAccel));
}

float PieceMovementCalculator::GetSpeedAtTime(const MoveSegment& segment, float t) const {
  return std::max(0.0f, segment.Ray.VelocityMagnitude - _slowdownAccel * (t - segment.StartTime));
}

Vector2 PieceMovementCalculator::GetVelocityAtTime(const MoveSegment& segment, float t) const {
  return segment.Ray.Direction * GetSpeedAtTime(segment, t);
}

// Solves s = v*tau - a*tau*tau/2 and takes the smaller root, the first arrival. For v 4, a 2 and s
// 3 the root is 2 and tau is 1. Stopping exactly at s counts as arriving, while s 5 makes the
// discriminant negative and gives none.
std::optional<float> PieceMovementCalculator::GetTimeAtDistance(const MoveSegment& segment, float s) const {
  const float v = segment.Ray.VelocityMagnitude;
  const float a = _slowdownAccel;
  const float discriminant = v * v - 2.0f * a * s;
  if (discriminant < 0.0f) return std::nullopt;
  return segment.StartTime + (v - std::sqrt(discriminant)) / a;
}

// Inverts the stopping distance v*v/(2a): a length of 4 with deceleration 2 needs speed 4.
Vector2 PieceMovementCalculator::GetStartVelocityForMovement(Vector2 movement) const {
  const float length = Magnitude(movement);
  if (!(length > 0.0f)) return {};
  return movement / length * std::sqrt(2.0f * _slowdownAccel * length);
}

MoveRay PieceMovementCalculator::ConstructMovement(Vector2 fromPos, Vector2 toPos) const {
  return MoveRay(fromPos, GetStartVelocityForMovement(toPos - fromPos));
}

// `movement` is the whole path laid out straight, and normalizedHitPoint is the share of it before
// the hit. The speeds for the two parts are added, the second divided by hitSlowdown, which must
// not be zero. With deceleration 2, length 5, share 0.2 and slowdown 0.5, this is 2 + 4/0.5 = 10.
MoveRay PieceMovementCalculator::ConstructRicochetMovement(Vector2 fromPos, Vector2 movement, float normalizedHitPoint,
                                                           float hitSlowdown) const {
  const Vector2 first = GetStartVelocityForMovement(movement * normalizedHitPoint);
  const Vector2 second = GetStartVelocityForMovement(movement * (1.0f - normalizedHitPoint)) / hitSlowdown;
  return MoveRay(fromPos, first + second);
}

}  // namespace Vorl::Carrom::Physics
