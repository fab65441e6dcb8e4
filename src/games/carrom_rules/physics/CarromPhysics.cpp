/*
 * Keeps where the pieces lie between shots and turns a hit on the striker into new rest positions.
 * `_allPieces` is the shared state: an empty entry means the piece is off the board, and the
 * counts, placement tests and copies read it directly. A shot needs the striker placed first;
 * TryHitStriker then hands the layout to the segments processor, and PlacePiecesBySegments writes
 * the outcome back. The opening layout and PlacePieceInCenter share one slot search.
 */
#include "games/carrom_rules/physics/CarromPhysics.h"

#include <algorithm>
#include <cmath>

#include "games/carrom_rules/physics/VectorMath.h"

namespace Vorl::Carrom::Physics {

namespace {

std::vector<PieceCollisionCalculator::PieceInfo> PieceInfos(const RulesSettings& s) {
  std::vector<PieceCollisionCalculator::PieceInfo> pieces(static_cast<size_t>(s.MaxPieceId()) + 1,
                                                          {s.colorPieceMass, s.colorPieceDiameter});
  pieces[0] = {s.strikerPieceMass, s.strikerPieceDiameter};
  return pieces;
}

}  // namespace

// Takes one draw from the generator. The unit stays below 1, but rounding in the final sum can
// still give `max`: for 1 to 2 the largest unit yields exactly 2.
float RandomRange(std::mt19937& random, float min, float max) {
  // 24 random bits make a float in [0, 1) exactly.
  const float unit = static_cast<float>(random() >> 8) * 0x1p-24f;
  return min + (max - min) * unit;
}

// A zero count gives 0 without a draw, so the caller must rule out an empty list before indexing
// with the result.
size_t RandomIndex(std::mt19937& random, size_t count) {
  return count == 0 ? 0 : static_cast<size_t>(random()) % count;
}

CarromPhysics::CarromPhysics(const RulesSettings& parameters, bool isGameWithQueen)
    : _rulesParams(parameters),
      _coloredPiecesCount(std::clamp(parameters.coloredPiecesCount, 1, MaxColoredPiecesCount)),
      _allPieces(static_cast<size_t>(MaxPieceIdFor(_coloredPiecesCount)) + 1),
      _movementCalculator(parameters.slowdownAcceler),
      _pieceCollision(parameters, _movementCalculator, PieceInfos(parameters)),
      _collisionSegmentsProcessor(_pieceCollision, _movementCalculator, MaxPieceIdFor(_coloredPiecesCount)) {
  _rulesParams.coloredPiecesCount = _coloredPiecesCount;
  const auto slots = BoardGeometry::StartSlots(parameters);
  // Slot 0 plus one slot for each coloured piece: 9 a side keeps 19 slots.
  _startPositions.assign(slots.begin(), slots.begin() + 2 * _coloredPiecesCount + 1);
  _bufferPieceId.reserve(_allPieces.size());
  if (isGameWithQueen) PlaceInFreeSlot(QueenId, 0);
  // The colours take turns at the free slots: with 9 a side the order is 2, 11, 3, 12 and so on.
  // They start from slot 1, so slot 0 stays empty in a game without the queen.
  for (int32_t i = 0; i < _coloredPiecesCount; ++i) {
    PlaceInFreeSlot(2 + i, 1);
    PlaceInFreeSlot(_coloredPiecesCount + 2 + i, 1);
  }
}

std::optional<CarromPhysics::PieceInfo> CarromPhysics::GetPieceById(int32_t id) const {
  if (id < 0 || id > MaxPieceId() || !_allPieces[static_cast<size_t>(id)]) return std::nullopt;
  return PieceInfo{id, *_allPieces[static_cast<size_t>(id)]};
}

// White ids run from 2 and black ids follow them: with 9 a side, 2 to 10 are white and black
// starts at 11.
int32_t CarromPhysics::CountWhite() const {
  int32_t count = 0;
  for (int32_t id = 2; id < _coloredPiecesCount + 2; ++id) count += _allPieces[static_cast<size_t>(id)] ? 1 : 0;
  return count;
}

int32_t CarromPhysics::CountBlack() const {
  int32_t count = 0;
  for (int32_t id = _coloredPiecesCount + 2; id <= MaxPieceId(); ++id) count += _allPieces[static_cast<size_t>(id)] ? 1 : 0;
  return count;
}

std::optional<int32_t> CarromPhysics::GetAbsentWhiteId() const {
  for (int32_t id = 2; id < _coloredPiecesCount + 2; ++id)
    if (!_allPieces[static_cast<size_t>(id)]) return id;
  return std::nullopt;
}

std::optional<int32_t> CarromPhysics::GetAbsentBlackId() const {
  for (int32_t id = _coloredPiecesCount + 2; id <= MaxPieceId(); ++id)
    if (!_allPieces[static_cast<size_t>(id)]) return id;
  return std::nullopt;
}

std::optional<CarromPhysics::PieceInfo> CarromPhysics::GetRandomPiece(int32_t addPieceId, bool amongBlackPieces,
                                                                      std::mt19937& random) {
  _bufferPieceId.clear();
  for (int32_t id = 0; id <= MaxPieceId(); ++id) {
    if (!_allPieces[static_cast<size_t>(id)]) continue;
    // One test per id, so `addPieceId` enters once even when it already has the asked colour and
    // gains no extra weight.
    if (id == addPieceId || (amongBlackPieces ? IsBlackPiece(id) : IsWhitePiece(id))) _bufferPieceId.push_back(id);
  }
  if (_bufferPieceId.empty()) return std::nullopt;
  return GetPieceById(_bufferPieceId[RandomIndex(random, _bufferPieceId.size())]);
}

bool CarromPhysics::CanPlaceStriker(Vector2 position) const {
  const float r = _rulesParams.strikerPieceDiameter / 2.0f;
  const float half = _rulesParams.HalfBoardSize();
  // Written as a negated "inside" test so that a NaN coordinate fails it. Touching the edge is
  // allowed: with a half size of 10 and a radius of 1, x may run from -9 to 9.
  if (!(position.x - r >= -half && position.y - r >= -half && position.x + r <= half && position.y + r <= half))
    return false;
  return !WillCollideAt(StrikerId, position);
}

bool CarromPhysics::TryPlaceStriker(Vector2 position) {
  if (!CanPlaceStriker(position)) return false;
  _allPieces[StrikerId] = position;
  return true;
}

bool CarromPhysics::TryHitStriker(Vector2 startSpeed, SegmentLists& outSegments, std::vector<int32_t>& outPocketedPieces,
                                  float& maxMovementTime, CollisionInfo& firstCollision) {
  // Both outputs are reset before the checks, so a refused hit still overwrites them.
  maxMovementTime = 0.0f;
  firstCollision = CollisionInfo::CreateNoCollision();
  if (!_allPieces[StrikerId] || !IsFinite(startSpeed)) return false;
  const float length = Magnitude(startSpeed);
  // Only the excess is cut, the direction stays: (3, 4) has length 5 and becomes (0.6, 0.8), full
  // speed, while (0.3, 0.4) is left alone and gives half speed.
  if (length > 1.0f) startSpeed = startSpeed / length;
  // The processor indexes the lists by piece id, so there must be at least one per id.
  if (outSegments.size() < _allPieces.size()) outSegments.resize(_allPieces.size());
  _collisionSegmentsProcessor.Initialize(StrikerId, MoveRay(*_allPieces[StrikerId], startSpeed * _rulesParams.maxStartSpeed),
                                         _allPieces);
  _collisionSegmentsProcessor.Process(outSegments, outPocketedPieces, firstCollision);
  PlacePiecesBySegments(outSegments, outPocketedPieces, maxMovementTime);
  return true;
}

void CarromPhysics::PlacePiecesBySegments(const SegmentLists& segments, const std::vector<int32_t>& pocketed,
                                          float& maxMovementTime) {
  for (size_t id = 0; id < _allPieces.size(); ++id) {
    // The processor leaves a list empty only for a piece that was absent at the start; untouched
    // pieces have one segment and pocketed ones have theirs too, hence the separate search in
    // `pocketed`.
    if (segments[id].empty()) continue;
    const MoveSegment& last = segments[id].back().Segment;
    maxMovementTime = std::max(maxMovementTime, _movementCalculator.GetStopTime(last));
    if (std::find(pocketed.begin(), pocketed.end(), static_cast<int32_t>(id)) != pocketed.end())
      _allPieces[id].reset();
    else
      _allPieces[id] = _movementCalculator.GetStopPosition(last);
  }
}

void CarromPhysics::GetPocket(int32_t index, Vector2& position, float& radius) const {
  _pieceCollision.GetPocket(index, position, radius);
}

// Takes the first slot from `firstSlot` on that touches no other piece. The piece's own present
// position does not block it, and when no slot is free it stays as it was.
bool CarromPhysics::PlaceInFreeSlot(int32_t id, size_t firstSlot) {
  for (size_t slot = firstSlot; slot < _startPositions.size(); ++slot) {
    if (WillCollideAt(id, _startPositions[slot])) continue;
    _allPieces[static_cast<size_t>(id)] = _startPositions[slot];
    return true;
  }
  return false;
}

bool CarromPhysics::PlacePieceInCenter(int32_t id, bool isKeepCenterEmpty) {
  if (id < 0 || id > MaxPieceId()) return false;
  return PlaceInFreeSlot(id, isKeepCenterEmpty ? 1 : 0);
}

bool CarromPhysics::WillCollideAt(int32_t id, Vector2 position) const {
  for (size_t other = 0; other < _allPieces.size(); ++other) {
    if (static_cast<int32_t>(other) == id || !_allPieces[other]) continue;
    if (_pieceCollision.AreInContact(id, position, static_cast<int32_t>(other), *_allPieces[other])) return true;
  }
  return false;
}

// Skips the contact and border tests; an empty position takes the piece off the board.
void CarromPhysics::ForcePiecePos(int32_t id, std::optional<Vector2> position) {
  if (id < 0 || id > MaxPieceId()) return;
  _allPieces[static_cast<size_t>(id)] = position;
}

void CarromPhysics::ResetPhysicsTo(const PiecePositions& positions) {
  for (size_t id = 0; id < positions.size() && id < _allPieces.size(); ++id) _allPieces[id] = positions[id];
}

// Copies from this object into `other`, not the other way round. `other` is cleared first, so it
// must be a different object, and ids that this one lacks end up off the board.
void CarromPhysics::ResetPhysicsFor(CarromPhysics& other) const {
  std::fill(other._allPieces.begin(), other._allPieces.end(), std::nullopt);
  for (size_t id = 0; id < _allPieces.size() && id < other._allPieces.size(); ++id) other._allPieces[id] = _allPieces[id];
}

bool CarromPhysics::HasStaticCollision(const MoveSegment& segment, CollisionInfo& collision) const {
  // Cleared up front, so a false result does not leave the caller's old collision behind.
  collision = CollisionInfo::CreateNoCollision();
  for (size_t id = 0; id < _allPieces.size(); ++id) {
    if (static_cast<int32_t>(id) == segment.PieceId || !_allPieces[id]) continue;
    const CollisionInfo candidate = _pieceCollision.CollideStatic(static_cast<int32_t>(id), *_allPieces[id], segment);
    if (candidate.HadCollision && (!collision.HadCollision || candidate.CollisionTime <= collision.CollisionTime))
      collision = candidate;
  }
  return collision.HadCollision;
}

}  // namespace Vorl::Carrom::Physics
