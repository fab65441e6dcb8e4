/*
 * Runs a shot as a chain of events instead of fixed time steps. Initialize loads the layout and
 * sets one piece moving; Process then asks CollideAll for the earliest collision, closes the
 * segments of the pieces it touches and opens new ones from that moment, until no collision is
 * left. `_piecesState` holds the open segment of each piece still on the board and
 * `_isPieceMoving` tells which of them to test as moving. Initialize must come before each
 * Process, since a run leaves its final state behind.
 */
#include "games/carrom_rules/physics/CollisionSegmentsProcessor.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "games/carrom_rules/physics/VectorMath.h"

namespace Vorl::Carrom::Physics {

namespace {

// 0.005 x (cos, sin) of 36 directions 2 pi / 38 apart, after the zero shift. Written out as the
// exact single-precision values, so no platform's cos and sin can move a nudge.
constexpr Vector2 kDepenetrationShifts[CollisionSegmentsProcessor::DepenetrationIterations] = {
    {0x0p+0f, 0x0p+0f},
    {0x1.47ae14p-8f, 0x0p+0f},
    {0x1.4335fcp-8f, 0x1.af799p-11f},
    {0x1.35ece6p-8f, 0x1.a9971p-10f},
    {0x1.202f9ap-8f, 0x1.37eab8p-9f},
    {0x1.0295e8p-8f, 0x1.9287ccp-9f},
    {0x1.bbdcfep-9f, 0x1.e229fep-9f},
    {0x1.6672acp-9f, 0x1.12529ep-8f},
    {0x1.07415p-9f, 0x1.2c14a2p-8f},
    {0x1.41c342p-10f, 0x1.3da73p-8f},
    {0x1.b0f42p-12f, 0x1.468f92p-8f},
    {-0x1.b0f42p-12f, 0x1.468f92p-8f},
    {-0x1.41c342p-10f, 0x1.3da73p-8f},
    {-0x1.07415p-9f, 0x1.2c14a2p-8f},
    {-0x1.6672acp-9f, 0x1.12529ep-8f},
    {-0x1.bbdcfep-9f, 0x1.e229fep-9f},
    {-0x1.0295e8p-8f, 0x1.9287ccp-9f},
    {-0x1.202f9ap-8f, 0x1.37eab8p-9f},
    {-0x1.35ece6p-8f, 0x1.a9971p-10f},
    {-0x1.4335fcp-8f, 0x1.af799p-11f},
    {-0x1.47ae14p-8f, 0x1.6973b2p-61f},
    {-0x1.4335fcp-8f, -0x1.af799p-11f},
    {-0x1.35ece6p-8f, -0x1.a9971p-10f},
    {-0x1.202f9ap-8f, -0x1.37eab8p-9f},
    {-0x1.0295e8p-8f, -0x1.9287ccp-9f},
    {-0x1.bbdcfep-9f, -0x1.e229fep-9f},
    {-0x1.6672acp-9f, -0x1.12529ep-8f},
    {-0x1.07415p-9f, -0x1.2c14a2p-8f},
    {-0x1.41c342p-10f, -0x1.3da73p-8f},
    {-0x1.b0f42p-12f, -0x1.468f92p-8f},
    {0x1.b0f42p-12f, -0x1.468f92p-8f},
    {0x1.41c342p-10f, -0x1.3da73p-8f},
    {0x1.07415p-9f, -0x1.2c14a2p-8f},
    {0x1.6672acp-9f, -0x1.12529ep-8f},
    {0x1.bbdcfep-9f, -0x1.e229fep-9f},
    {0x1.0295e8p-8f, -0x1.9287ccp-9f},
    {0x1.202f9ap-8f, -0x1.37eab8p-9f}
};

}  // namespace

const Vector2* CollisionSegmentsProcessor::DepenetrationShifts() { return kDepenetrationShifts; }

// The state vectors are indexed directly by piece id, so they need one entry more than the highest
// id.
CollisionSegmentsProcessor::CollisionSegmentsProcessor(const PieceCollisionCalculator& collisions,
                                                       const PieceMovementCalculator& movement, int32_t maxPieceId)
    : _pieceCollisions(collisions),
      _movementCalculator(movement),
      _piecesState(static_cast<size_t>(maxPieceId) + 1),
      _isPieceMoving(static_cast<size_t>(maxPieceId) + 1, 0),
      _depenetrationShifts(kDepenetrationShifts) {
  _bufferContactPieces.reserve(_piecesState.size());
}

void CollisionSegmentsProcessor::Reset() {
  std::fill(_piecesState.begin(), _piecesState.end(), std::nullopt);
  std::fill(_isPieceMoving.begin(), _isPieceMoving.end(), 0);
}

void CollisionSegmentsProcessor::Initialize(int32_t movingPieceId, const MoveRay& movingRay,
                                            const PiecePositions& allPieces) {
  Reset();
  for (size_t id = 0; id < allPieces.size() && id < _piecesState.size(); ++id)
    if (allPieces[id]) _piecesState[id] = MoveSegmentEx(static_cast<int32_t>(id), MovementReason::None, 0.0f, *allPieces[id]);
  const auto moving = static_cast<size_t>(movingPieceId);
  // Must follow the loop above, which has just entered this piece as resting; the moving segment
  // replaces that entry. `movingPieceId` has to be a valid id.
  _piecesState[moving] = MoveSegmentEx(movingPieceId, MovementReason::None, 0.0f, movingRay);
  _isPieceMoving[moving] = 1;
}

// Tests moving pieces against the board first, then against resting and other moving pieces, and
// keeps the earliest hit. Only that winner is depenetrated, before Process opens segments from its
// rays.
CollisionInfo CollisionSegmentsProcessor::CollideAll() {
  CollisionInfo best = CollisionInfo::CreateNoCollision();
  const auto consider = [&best](const CollisionInfo& candidate) {
    // The strict comparison lets the first candidate win a tie, which fixes the order of
    // simultaneous events: a board hit at 0.4 is kept over a piece hit at 0.4.
    if (!best.HadCollision || (candidate.HadCollision && candidate.CollisionTime < best.CollisionTime)) best = candidate;
  };
  const size_t count = _piecesState.size();
  for (size_t id = 0; id < count; ++id)
    if (_isPieceMoving[id] && _piecesState[id]) consider(_pieceCollisions.CollideBoard(_piecesState[id]->Segment));
  for (size_t k = 0; k < count; ++k) {
    if (!_isPieceMoving[k] || !_piecesState[k]) continue;
    const MoveSegment& moving = _piecesState[k]->Segment;
    for (size_t j = 0; j < count; ++j) {
      if (j == k || !_piecesState[j] || _isPieceMoving[j]) continue;
      consider(_pieceCollisions.CheckCollision(moving, _piecesState[j]->Segment, best.CollisionTime));
    }
    // A pair of moving pieces comes up twice, once from each side; an equal time on the second
    // look changes nothing.
    for (size_t m = 0; m < count; ++m) {
      if (m == k || !_piecesState[m] || !_isPieceMoving[m]) continue;
      const MoveSegment& other = _piecesState[m]->Segment;
      // With a hit already found, a later one is of no use, so its time bounds the search.
      // Otherwise the bound is the later stop time of the two, after which neither moves.
      const float maxT = best.HadCollision ? best.CollisionTime
                                           : std::max(_movementCalculator.GetStopTime(moving),
                                                      _movementCalculator.GetStopTime(other));
      consider(_pieceCollisions.CheckCollision(moving, other, maxT));
    }
  }
  Depenetrate(best);
  return best;
}

void CollisionSegmentsProcessor::Depenetrate(CollisionInfo& collision) {
  if (!collision.HadCollision) return;
  DepenetratePiece(collision.FirstPieceId, collision.CollisionTime, collision.FirstPieceNextMove);
  // Board and pocket events have no second piece, marked by -1.
  if (collision.SecondPieceId != -1)
    DepenetratePiece(collision.SecondPieceId, collision.CollisionTime, collision.SecondPieceNextMove);
}

// Moves the start of an outgoing ray off the pieces it would touch at `time`, so that the next
// segment does not begin in contact with them. The velocity is kept.
void CollisionSegmentsProcessor::DepenetratePiece(int32_t id, float time, MoveRay& ray) {
  _bufferContactPieces.clear();
  for (size_t other = 0; other < _piecesState.size(); ++other) {
    if (static_cast<int32_t>(other) == id || !_piecesState[other]) continue;
    // The others are taken where their open segments put them at the moment of the event, not
    // where those segments began.
    const Vector2 position = _movementCalculator.GetPositionAtTime(_piecesState[other]->Segment, time);
    if (_pieceCollisions.AreInContact(id, ray.StartPoint, static_cast<int32_t>(other), position))
      _bufferContactPieces.emplace_back(static_cast<int32_t>(other), position);
  }
  if (_bufferContactPieces.empty()) return;
  // The smaller ring is tried in full before a wider one, 0.005 away at j = 1 and 0.010 at j = 2,
  // which keeps the nudge short. When no shift fits, the ray stays unchanged and the run goes on
  // after the log entry.
  for (int j = 1; j <= ShiftIncreaseSteps; ++j) {
    for (int k = 0; k < DepenetrationIterations; ++k) {
      const Vector2 candidate = ray.StartPoint + _depenetrationShifts[k] * static_cast<float>(j);
      bool touches = false;
      for (const auto& [otherId, position] : _bufferContactPieces)
        if (_pieceCollisions.AreInContact(id, candidate, otherId, position)) {
          touches = true;
          break;
        }
      if (!touches) {
        ray = MoveRay(candidate, ray.Velocity);
        return;
      }
    }
  }
  Logg::LogError("[CollisionSegmentProcessor] Could not depenetrate " + std::to_string(id) + " after " +
                 std::to_string(DepenetrationIterations) + " iterations.");
}

// `outSegments` needs an entry for each piece id, as it is indexed without a check; the lists are
// emptied here but not resized.
void CollisionSegmentsProcessor::Process(SegmentLists& outSegments, std::vector<int32_t>& pocketedPieces,
                                         CollisionInfo& firstCollision) {
  for (auto& list : outSegments) list.clear();
  pocketedPieces.clear();
  bool first = true;
  for (int events = 0;; ++events) {
    // Bounds the work of one shot. Leaving the loop here still reaches the closing step below, so
    // the pieces keep their latest segments.
    if (events == MaxEvents) {
      Logg::LogError("[CollisionSegmentsProcessor] Breaking the processing due to iterations overuse");
      break;
    }
    const CollisionInfo event = CollideAll();
    if (first) {
      // Stored even when nothing was hit; the caller then sees HadCollision false.
      firstCollision = event;
      first = false;
    }
    if (!event.HadCollision) break;
    if (event.IsPocketCollision) {
      const auto id = static_cast<size_t>(event.FirstPieceId);
      pocketedPieces.push_back(event.FirstPieceId);
      // The finished segment has to be saved before the state is reset. A second one, with the
      // Pocket reason, marks where and when the piece left, and the empty state keeps it out of
      // later events.
      outSegments[id].push_back(*_piecesState[id]);
      outSegments[id].emplace_back(event.FirstPieceId, MovementReason::Pocket, event.CollisionTime,
                                   event.FirstPieceNextMove.StartPoint);
      _piecesState[id].reset();
      _isPieceMoving[id] = 0;
      continue;
    }
    const MovementReason reason = event.IsBorderCollision ? MovementReason::Board : MovementReason::CollidedPiece;
    const std::pair<int32_t, const MoveRay*> touched[] = {{event.FirstPieceId, &event.FirstPieceNextMove},
                                                          {event.SecondPieceId, &event.SecondPieceNextMove}};
    for (const auto& [pieceId, ray] : touched) {
      if (pieceId == -1) continue;
      const auto id = static_cast<size_t>(pieceId);
      // Saves the path up to the hit before the next line overwrites it.
      if (_piecesState[id]) outSegments[id].push_back(*_piecesState[id]);
      _piecesState[id] = MoveSegmentEx(pieceId, reason, event.CollisionTime, *ray);
      // A piece left without speed is tested as resting from now on. The flag changes at events
      // only: a piece that slows to a halt by itself keeps it set.
      _isPieceMoving[id] = ray->VelocityMagnitude > 0.0f ? 1 : 0;
    }
  }
  // Closes the segments still open, including those of pieces that were never touched. If the
  // striker hits one piece and nothing else happens, both have two segments and a bystander has
  // one; PlacePiecesBySegments reads rest positions from these last entries.
  for (size_t id = 0; id < _piecesState.size(); ++id)
    if (_piecesState[id]) outSegments[id].push_back(*_piecesState[id]);
}

}  // namespace Vorl::Carrom::Physics
