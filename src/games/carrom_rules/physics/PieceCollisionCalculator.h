#pragma once
// The event tests of a shot: hits between pieces (elastic along the line of centres, then a speed
// factor), borders (one velocity component turns, then a speed factor) and pockets.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "games/carrom_rules/RulesSettings.h"
#include "games/carrom_rules/physics/PieceMovementCalculator.h"

namespace Vorl::Carrom::Physics {

struct GeometryUtils {
  // The foot of `point` on the ray's line, or none when the point lies behind the start; both
  // distances are set either way.
  static std::optional<Vector2> ProjectPoint(const MoveRay& ontoRay, Vector2 point, float& tangDistance,
                                             float& normalDistance);
};

class PieceCollisionCalculator {
 public:
  struct PieceInfo {
    float Mass = 0.0f;
    float Diameter = 0.0f;
  };

  static constexpr float SimulationTimestep = 0.02f;
  static constexpr int DetailedSimulationSteps = 10;
  static constexpr int MaxSimulationSteps = 1000;

  // `pieces` holds the mass and diameter of every id from 0 (the striker) to the largest.
  PieceCollisionCalculator(const RulesSettings& settings, const PieceMovementCalculator& movement,
                           std::vector<PieceInfo> pieces);

  bool AreInContact(int32_t firstId, Vector2 firstPos, int32_t secondId, Vector2 secondPos) const;
  float GetCollisionCoeffWithPiece(int32_t id) const;
  float GetCollisionCoeffWithBoard(int32_t id) const;
  static void ExchangeImpulse(float m1, Vector2 vel1, float m2, Vector2 vel2, Vector2 collDir, Vector2& outVel1,
                              Vector2& outVel2);

  CollisionInfo CheckCollision(const MoveSegment& first, const MoveSegment& second, float maxT) const;
  CollisionInfo CollideStatic(int32_t staticPieceId, Vector2 staticPiecePosition, const MoveSegment& movingPiece) const;
  CollisionInfo CollideDynamic(const MoveSegment& first, const MoveSegment& second, float maxT) const;
  float ClarifyHit(const MoveSegment& first, const MoveSegment& second, float hitDistanceSqr, float preHitTime,
                   float postHitTime, Vector2& firstHitPos, Vector2& secondHitPos) const;
  CollisionInfo CollideBorders(const MoveSegment& piece) const;
  CollisionInfo CollidePockets(const MoveSegment& piece) const;
  CollisionInfo CollideBoard(const MoveSegment& piece) const;
  void GetPocket(int32_t index, Vector2& position, float& radius) const;

  // For the bot: the striker's motion from its place straight at the contact point that gives
  // the target the planned motion; none when it cannot.
  std::optional<MoveSegment> ConstructHit(const MoveSegment& targetMovement, Vector2 strikerPos, float strikerSpeed) const;
  // The path from a position to a pocket's centre moved inwards by pocketDiameter x noise, and that
  // aim point.
  std::pair<MoveRay, Vector2> GetSegmentToPocket(Vector2 fromPos, int32_t pocketId, float pocketPosNoise) const;

  const PieceInfo& Piece(int32_t id) const { return _allPieces[static_cast<size_t>(id)]; }
  float HalfBoardSize() const { return _halfBoardSize; }

 private:
  const PieceMovementCalculator& _movementCalculator;
  float _halfBoardSize;
  float _pocketDiameter;
  float _collisionStrikerPieceSlowdownCoeff;
  float _collisionPiecePieceSlowdownCoeff;
  float _collisionPieceBoardSlowdownCoeff;
  float _collisionStrikerBoardSlowdownCoeff;
  std::vector<PieceInfo> _allPieces;
  std::array<Vector2, 4> _pocketPositions;
};

}  // namespace Vorl::Carrom::Physics
