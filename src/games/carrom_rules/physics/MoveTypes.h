#pragma once
// The value types of the analytic motion model: a straight motion with constant deceleration, a
// piece's segment of it, and one event of a shot.

#include <cstdint>

#include "engine/ui/Geometry.h"

namespace Vorl::Carrom::Physics {

using engine::Vector2;

// One straight motion: where it starts and the velocity there. A zero velocity is a piece at rest.
struct MoveRay {
  Vector2 StartPoint;
  Vector2 Velocity;
  Vector2 Direction;
  float VelocityMagnitude = 0.0f;

  MoveRay() = default;
  MoveRay(Vector2 startPoint, Vector2 velocity);
};

struct MoveSegment {
  int32_t PieceId = -1;
  float StartTime = 0.0f;
  MoveRay Ray;

  MoveSegment() = default;
  MoveSegment(int32_t pieceId, float startTime, MoveRay ray) : PieceId(pieceId), StartTime(startTime), Ray(ray) {}
  // At rest at `position`.
  MoveSegment(int32_t pieceId, float startTime, Vector2 position)
      : PieceId(pieceId), StartTime(startTime), Ray(position, Vector2{}) {}
};

enum class MovementReason : int32_t { None = 0, Board = 1, Pocket = 2, CollidedPiece = 3 };

struct MoveSegmentEx {
  MovementReason MoveReason = MovementReason::None;
  MoveSegment Segment;

  MoveSegmentEx() = default;
  MoveSegmentEx(int32_t id, MovementReason reason, float startTime, Vector2 restPosition)
      : MoveReason(reason), Segment(id, startTime, restPosition) {}
  MoveSegmentEx(int32_t id, MovementReason reason, float startTime, MoveRay ray)
      : MoveReason(reason), Segment(id, startTime, ray) {}
  MoveSegmentEx(MoveSegment segment, MovementReason reason) : MoveReason(reason), Segment(segment) {}
};

// One event of a shot. The first piece is the moving one; the second is the other piece of a hit
// (-1 for a border or a pocket).
struct CollisionInfo {
  bool HadCollision = false;
  bool IsBorderCollision = false;
  bool IsPocketCollision = false;
  float CollisionTime = 0.0f;
  int32_t FirstPieceId = 0;
  MoveRay FirstPieceNextMove;
  int32_t SecondPieceId = 0;
  MoveRay SecondPieceNextMove;

  static CollisionInfo CreateNoCollision() { return {}; }
  static CollisionInfo CreatePiecesCollision(float time, int32_t firstId, MoveRay firstRay, int32_t secondId,
                                             MoveRay secondRay);
  static CollisionInfo CreateBorderCollision(float time, int32_t id, MoveRay ray);
  static CollisionInfo CreatePocketCollision(float time, int32_t id, Vector2 hitPosition);
};

// Squared lengths below this count as zero (the square of 1e-5 in single precision).
constexpr float kZeroSqrMagnitude = 9.99999944e-11f;

}  // namespace Vorl::Carrom::Physics
