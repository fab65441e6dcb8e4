#pragma once
// The event loop of one shot: finds the earliest event among all pieces, ends the segments it
// touches, starts the new ones, nudges apart pieces that would overlap, until nothing moves.

#include <optional>
#include <utility>
#include <vector>

#include "games/carrom_rules/physics/PieceCollisionCalculator.h"

namespace Vorl::Carrom::Physics {

using SegmentLists = std::vector<std::vector<MoveSegmentEx>>;
// Positions by piece id; empty = off the board.
using PiecePositions = std::vector<std::optional<Vector2>>;

class CollisionSegmentsProcessor {
 public:
  static constexpr int DepenetrationIterations = 37;
  static constexpr float DepenetrationShift = 0.005f;
  static constexpr int ShiftIncreaseSteps = 10;
  static constexpr int MaxEvents = 1000;

  CollisionSegmentsProcessor(const PieceCollisionCalculator& collisions, const PieceMovementCalculator& movement,
                             int32_t maxPieceId);

  void Initialize(int32_t movingPieceId, const MoveRay& movingRay, const PiecePositions& allPieces);
  void Reset();
  // `outSegments` has one list per id; they and `pocketedPieces` are cleared first.
  void Process(SegmentLists& outSegments, std::vector<int32_t>& pocketedPieces, CollisionInfo& firstCollision);
  CollisionInfo CollideAll();
  void Depenetrate(CollisionInfo& collision);

  static const Vector2* DepenetrationShifts();

 private:
  void DepenetratePiece(int32_t id, float time, MoveRay& ray);

  const PieceCollisionCalculator& _pieceCollisions;
  const PieceMovementCalculator& _movementCalculator;
  std::vector<std::optional<MoveSegmentEx>> _piecesState;
  std::vector<char> _isPieceMoving;
  std::vector<std::pair<int32_t, Vector2>> _bufferContactPieces;
  const Vector2* _depenetrationShifts;
};

}  // namespace Vorl::Carrom::Physics
