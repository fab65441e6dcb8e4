#pragma once
// The carrom physics: the pieces' positions between shots, the placement tests, and a shot run at
// once by the event engine. Positions are kept densely by piece id, so every walk over the pieces
// goes in ascending id order on every machine.

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "games/carrom_rules/physics/CollisionSegmentsProcessor.h"

namespace Vorl::Carrom::Physics {

class CarromPhysics {
 public:
  struct PieceInfo {
    int32_t PieceId = 0;
    Vector2 Position;
  };

  static constexpr int32_t MinPieceId = 0;

  CarromPhysics(const RulesSettings& parameters, bool isGameWithQueen);
  CarromPhysics(const CarromPhysics&) = delete;
  CarromPhysics& operator=(const CarromPhysics&) = delete;

  int32_t ColoredPiecesCount() const { return _coloredPiecesCount; }
  int32_t MaxPieceId() const { return MaxPieceIdFor(_coloredPiecesCount); }
  bool IsWhitePiece(int32_t id) const { return IsWhitePieceFor(id, _coloredPiecesCount); }
  bool IsBlackPiece(int32_t id) const { return IsBlackPieceFor(id, _coloredPiecesCount); }
  const RulesSettings& parameters() const { return _rulesParams; }

  std::optional<PieceInfo> GetPieceById(int32_t id) const;
  std::optional<PieceInfo> operator[](int32_t id) const { return GetPieceById(id); }
  const PiecePositions& positions() const { return _allPieces; }

  int32_t CountWhite() const;
  int32_t CountBlack() const;
  int32_t GetWhitePiecesLeft() const { return CountWhite(); }
  int32_t GetBlackPiecesLeft() const { return CountBlack(); }
  std::optional<int32_t> GetAbsentWhiteId() const;
  std::optional<int32_t> GetAbsentBlackId() const;
  // One of the asked colour's pieces on the board, or `addPieceId` when it is on the board, with
  // equal chances.
  std::optional<PieceInfo> GetRandomPiece(int32_t addPieceId, bool amongBlackPieces, std::mt19937& random);

  bool CanPlaceStriker(Vector2 position) const;
  bool TryPlaceStriker(Vector2 position);
  // Runs a shot with the relative hit (length 1 = full strength; longer is cut to 1). False, with
  // every list and position left as it was, when the striker is off the board or the hit is not
  // a finite vector.
  bool TryHitStriker(Vector2 startSpeed, SegmentLists& outSegments, std::vector<int32_t>& outPocketedPieces,
                     float& maxMovementTime, CollisionInfo& firstCollision);

  Vector2 GetPositionAtTime(const MoveSegment& segment, float t) const { return _movementCalculator.GetPositionAtTime(segment, t); }
  void GetPocket(int32_t index, Vector2& position, float& radius) const;
  bool PlacePieceInCenter(int32_t id, bool isKeepCenterEmpty);
  bool WillCollideAt(int32_t id, Vector2 position) const;
  void ForcePiecePos(int32_t id, std::optional<Vector2> position);
  // Every id of `positions` (one entry per id) takes its value.
  void ResetPhysicsTo(const PiecePositions& positions);
  void ResetPhysicsFor(CarromPhysics& other) const;
  // The earliest hit of the segment's piece on a piece at rest, in ascending id order; a later
  // piece wins at an equal time.
  bool HasStaticCollision(const MoveSegment& segment, CollisionInfo& collision) const;

  // One empty list per piece id, for TryHitStriker.
  SegmentLists MakeSegmentLists() const { return SegmentLists(static_cast<size_t>(MaxPieceId()) + 1); }

  const PieceMovementCalculator& movement() const { return _movementCalculator; }
  const PieceCollisionCalculator& collisions() const { return _pieceCollision; }
  const std::vector<Vector2>& startPositions() const { return _startPositions; }

 private:
  void PlacePiecesBySegments(const SegmentLists& segments, const std::vector<int32_t>& pocketed, float& maxMovementTime);
  bool PlaceInFreeSlot(int32_t id, size_t firstSlot);

  RulesSettings _rulesParams;
  int32_t _coloredPiecesCount;
  std::vector<Vector2> _startPositions;
  PiecePositions _allPieces;
  PieceMovementCalculator _movementCalculator;
  PieceCollisionCalculator _pieceCollision;
  CollisionSegmentsProcessor _collisionSegmentsProcessor;
  std::vector<int32_t> _bufferPieceId;
};

// Deterministic draws from the bot's generator, the same on every standard library.
float RandomRange(std::mt19937& random, float min, float max);
size_t RandomIndex(std::mt19937& random, size_t count);

}  // namespace Vorl::Carrom::Physics
