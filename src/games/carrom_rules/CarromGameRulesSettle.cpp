// Settling a shot, re-simulation for the client and the history of hits.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/mapping/RecordMapping.h"
#include "core/utils/log/Logg.h"
#include "games/carrom_rules/CarromGameRulesV1.h"

namespace Vorl::Carrom {

namespace {

std::string Flag(bool v) { return v ? "True" : "False"; }

std::string Vec(Vector2f v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

// The drop time of a pocketed piece: the start of its last segment.
float DropTime(const Physics::SegmentLists& segments, int32_t id) {
  // The list is indexed by piece id, so `segments` needs a slot for `id`. A piece without segments
  // gives 0, the start of the shot.
  const auto& list = segments[static_cast<size_t>(id)];
  return list.empty() ? 0.0f : list.back().Segment.StartTime;
}

// Writes the low byte first whatever the machine's own byte order, so 0x01020304 goes out as 04 03
// 02 01. GetLe32 is its exact inverse.
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetLe32(const uint8_t* p) {
  // Each byte is widened to uint32_t before its shift; as a plain int, a byte of 128 or more
  // shifted by 24 would run into the sign bit.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

void CarromGameRulesV1::AddFoul(CarromFoulType foul) {
  // A foul beyond the cap is dropped silently, which keeps the collection within the size it was
  // constructed with.
  if (_fouls.Count() >= kMaxFouls) return;
  _fouls.Add(std::make_unique<Session::IntStateField>(static_cast<int32_t>(foul)));
}

// Settles a shot that the physics has already played, so the piece counts read below are those
// left after it. The order matters: the queen's cover is decided first, then the win, then
// penalties, and the turn passes last. The position fields still hold the places from before the
// shot; the caller writes them afterwards.
void CarromGameRulesV1::UpdateGameStatus(int32_t movePlayerIdx, const Physics::SegmentLists& moveSegments,
                                         const std::vector<int32_t>& movePocketedPieces) {
  const bool isPlayingBlack = IsPlayingBlack(movePlayerIdx);
  Session::CarromStats* stats = InternalGameStats();
  _isHasReturnedPieces.Value = false;
  _fouls.Clear();

  bool striker = false;
  bool queen = false;
  int32_t whitePocketed = 0;
  int32_t blackPocketed = 0;
  for (int32_t id : movePocketedPieces) {
    if (id == StrikerId) {
      striker = true;
    } else if (id == QueenId) {
      queen = true;
    } else if (IsWhitePiece(id)) {
      ++whitePocketed;
      // The argument tells whether the chip is the shooter's own: a white one is when the shooter
      // does not play black.
      if (stats) stats->IncrementScoredChips(!isPlayingBlack);
    } else {
      ++blackPocketed;
      if (stats) stats->IncrementScoredChips(isPlayingBlack);
    }
  }
  if (stats) {
    stats->isStrikerScored = striker;
    stats->isQueenScored = queen;
  }
  const int32_t whiteLeft = _physics->CountWhite();
  const int32_t blackLeft = _physics->CountBlack();
  const int32_t ownPocketed = isPlayingBlack ? blackPocketed : whitePocketed;
  const int32_t enemyPocketed = isPlayingBlack ? whitePocketed : blackPocketed;
  const int32_t ownLeft = isPlayingBlack ? blackLeft : whiteLeft;
  const int32_t enemyLeft = isPlayingBlack ? whiteLeft : blackLeft;

  if (striker) AddFoul(CarromFoulType::PocketedStriker);
  // Enemy pieces are a foul just when no own piece fell with them: one own and two enemy pieces is
  // no foul, one enemy piece alone is.
  const bool pocketedEnemyFoul = enemyPocketed > 0 && ownPocketed == 0;
  if (pocketedEnemyFoul) AddFoul(CarromFoulType::PocketedEnemy);
  // The shooter keeps the turn when neither foul occurred and the queen or an own piece fell. The
  // queen together with a lone enemy piece therefore still passes the turn.
  bool needToPassTurn = !(!pocketedEnemyFoul && !striker && (queen || ownPocketed > 0));

  const auto isOwn = [&](int32_t id) { return isPlayingBlack ? IsBlackPiece(id) : IsWhitePiece(id); };
  if (queen) {
    // When the queen falls in this shot, an own piece covers it if it drops strictly later. With
    // the queen at 1.2, an own piece at 1.5 covers it and one at 0.9 does not.
    const float queenDrop = DropTime(moveSegments, QueenId);
    for (int32_t id : movePocketedPieces)
      if (isOwn(id) && DropTime(moveSegments, id) > queenDrop) _queenIsCovered.Value = true;
  } else if (!_physics->GetPieceById(QueenId) && !_queenIsCovered.Value && ownPocketed > 0) {
    // The queen went down in an earlier shot and is still uncovered, so any own piece pocketed now
    // covers it, whatever the order of drops.
    _queenIsCovered.Value = true;
  }

  const bool queenOnBoard = _physics->GetPieceById(QueenId).has_value();
  // Clearing a colour wins once the queen is gone and covered. This must come after the cover is
  // updated, or a shot that covers the queen with the last own piece would be missed.
  if (!queenOnBoard && _queenIsCovered.Value && (ownLeft == 0 || enemyLeft == 0)) {
    const int players = std::max(1, PlayersCount());
    // The shooter's own colour is tested first, so the shooter wins if both are empty. Otherwise
    // the player before the shooter wins; adding `players - 1` keeps the remainder from going
    // negative: shooter 0 of 4 gives 3.
    const int32_t winner = ownLeft == 0 ? movePlayerIdx : (movePlayerIdx + players - 1) % players;
    Logg::Log("[CarromRules] Game over. Player " + std::to_string(winner) + " won");
    SetWinner(winner);
    // Returning here skips the penalties and PassTurn, which leaves the winning status in place.
    return;
  }

  int32_t penaltyWhite = 0;
  int32_t penaltyBlack = 0;
  // A colour has run out while the queen is not covered, so the game cannot end yet and pieces
  // must come back.
  const bool whiteCleared = whiteLeft == 0 && !_queenIsCovered.Value;
  const bool blackCleared = blackLeft == 0 && !_queenIsCovered.Value;
  if (whiteCleared) {
    // Clearing one's own colour costs two own pieces and the turn; clearing the opponent's brings
    // back one piece of each colour.
    if (!isPlayingBlack) {
      AddFoul(CarromFoulType::DidntPocketQueen);
      needToPassTurn = true;
      penaltyWhite = 2;
      penaltyBlack = 0;
    } else {
      penaltyWhite = 1;
      penaltyBlack = 1;
    }
  }
  if (blackCleared) {
    if (isPlayingBlack) {
      AddFoul(CarromFoulType::DidntPocketQueen);
      needToPassTurn = true;
      penaltyBlack = 2;
    } else {
      penaltyWhite = 1;
      penaltyBlack = 1;
    }
  }
  if (stats) stats->isTurnTransition = needToPassTurn;
  // Added after the cases above, since they assign the penalties outright and would overwrite it.
  // A white shooter who clears white and sinks the striker with the queen uncovered owes 2 + 1 =
  // 3.
  if (striker) (isPlayingBlack ? penaltyBlack : penaltyWhite) += 1;

  Logg::Log("[CarromRules] Move made: isPlayingBlack = " + Flag(isPlayingBlack) + ", queenInPlay = " + Flag(queenOnBoard) +
            ", strikerWasPocketedThisTurn = " + Flag(striker) + ", queenWasPocketedThisTurn = " + Flag(queen) +
            ", whiteWasPocketedThisTurn = " + Flag(whitePocketed > 0) + ", blackWasPocketedThisTurn = " +
            Flag(blackPocketed > 0) + ", leftWhitePieces = " + std::to_string(whiteLeft) + ", leftBlackPieces = " +
            std::to_string(blackLeft) + ", pocketedOwn = " + std::to_string(ownPocketed) + ", pocketedEnemy = " +
            std::to_string(enemyPocketed) + ", playerPiecesLeft = " + std::to_string(ownLeft) + ", enemyPiecesLeft = " +
            std::to_string(enemyLeft) + ", needToPassTurn = " + Flag(needToPassTurn) + ", penaltyBlackPieces = " +
            std::to_string(penaltyBlack) + ", penaltyWhitePieces = " + std::to_string(penaltyWhite) + ", ");

  bool queenReturned = false;
  // An uncovered queen may stay off the board while the shooter keeps the turn, as the next shot
  // can still cover it. It goes back once the turn is lost.
  if (!queenOnBoard && needToPassTurn && !_queenIsCovered.Value) {
    AddFoul(CarromFoulType::DidntCoverQueen);
    _physics->PlacePieceInCenter(QueenId, false);
    queenReturned = true;
  }
  for (int32_t i = 0; i < penaltyBlack; ++i) {
    const auto id = _physics->GetAbsentBlackId();
    // Fewer pieces may be off the board than the penalty asks for; the rest of the penalty is then
    // dropped.
    if (!id) break;
    _physics->PlacePieceInCenter(*id, false);
  }
  for (int32_t i = 0; i < penaltyWhite; ++i) {
    const auto id = _physics->GetAbsentWhiteId();
    if (!id) break;
    _physics->PlacePieceInCenter(*id, false);
  }
  if (needToPassTurn) PassTurn();
  _isHasReturnedPieces.Value = queenReturned || penaltyBlack > 0 || penaltyWhite > 0;
}

bool CarromGameRulesV1::SimulateNextMove(Physics::Vector2 strikerPos, Vector2f strikerHit,
                                         Physics::SegmentLists& outSegments, std::vector<int32_t>& outPocketed,
                                         float& totalMovementTime) {
  totalMovementTime = 0.0f;
  if (!_physics) return false;
  Logg::Log("[CarromRules] Simulating move " + Vec({strikerPos.x, strikerPos.y}) + " -> " + Vec(strikerHit));
  // Starts from the synchronised after-move positions, not from wherever an earlier simulation
  // left the physics. The fields stay untouched, and the physics keeps the simulated outcome until
  // ResetPhysicsToState or another reset.
  _physics->ResetPhysicsTo(FieldPositions(true));
  Physics::CollisionInfo first;
  if (!_physics->TryPlaceStriker(strikerPos) ||
      !_physics->TryHitStriker({strikerHit.x, strikerHit.y}, outSegments, outPocketed, totalMovementTime, first)) {
    Logg::LogError("[CarromRules] Cannot place striker at pos " + Vec({strikerPos.x, strikerPos.y}) +
                   " during resimulation, moveNum " + std::to_string(_moveNumber.Value));
    return false;
  }
  return true;
}

bool CarromGameRulesV1::ResimulateLastMove(Physics::SegmentLists& outSegments, std::vector<int32_t>& outPocketed,
                                           float& totalMovementTime) {
  totalMovementTime = 0.0f;
  if (!_physics) return false;
  Logg::Log("[CarromRules] Resimulating move " + Vec(_lastMove.StrikerPosition) + " -> " + Vec(_lastMove.StrikerHit));
  // The before-move positions are those from which the last hit was played, so the same shot can
  // be run again from its start.
  _physics->ResetPhysicsTo(FieldPositions(false));
  Physics::CollisionInfo first;
  const Physics::Vector2 strikerPos{_lastMove.StrikerPosition.x, _lastMove.StrikerPosition.y};
  const bool ok = _physics->TryPlaceStriker(strikerPos) &&
                  _physics->TryHitStriker({_lastMove.StrikerHit.x, _lastMove.StrikerHit.y}, outSegments, outPocketed,
                                          totalMovementTime, first);
  if (!ok)
    Logg::LogError("[CarromRules] Cannot place striker at pos " + Vec(_lastMove.StrikerPosition) +
                   " during resimulation, moveNum " + std::to_string(_moveNumber.Value));
  // Runs after a failure too, so the physics ends at the synchronised after-move positions either
  // way.
  _physics->ResetPhysicsTo(FieldPositions(true));
  return ok;
}

void CarromGameRulesV1::ResetPhysicsToState() {
  if (_physics) _physics->ResetPhysicsTo(FieldPositions(true));
}

std::string CarromGameRulesV1::GetMovesHistoryText() const {
  std::vector<uint8_t> bytes;
  // Four bytes of count and sixteen per move: two moves take 36 bytes.
  bytes.reserve(4 + _movesHistory.size() * 16);
  PutLe32(bytes, static_cast<uint32_t>(_movesHistory.size()));
  for (const auto& move : _movesHistory) {
    PutLe32(bytes, static_cast<uint32_t>(move.PlayerIndex));
    for (float v : {move.StrikerPlace, move.HitVector.x, move.HitVector.y}) {
      uint32_t raw = 0;
      // Copies the float's bits unrounded, so a replay gets exactly the hit that was played. 1.0f
      // has the bits 0x3F800000 and is written as 00 00 80 3F.
      std::memcpy(&raw, &v, 4);
      PutLe32(bytes, raw);
    }
  }
  return Records::Base64Encode(bytes);
}

bool CarromGameRulesV1::SetMovesHistory(const std::string& fromBase64) {
  std::vector<uint8_t> bytes;
  if (!Records::Base64Decode(fromBase64, bytes) || bytes.size() < 4) {
    Logg::LogError("[CarromRules] The moves history is not readable");
    return false;
  }
  const auto count = static_cast<int32_t>(GetLe32(bytes.data()));
  const size_t left = bytes.size() - 4;
  // The sign is checked before the cast, which would turn a negative count into a huge one. A
  // count of 2 needs exactly 32 bytes after the header. Passing this also bounds the reserve and
  // the reads below by the real size of the data.
  if (count < 0 || left % 16 != 0 || static_cast<size_t>(count) != left / 16) {
    Logg::LogError("[CarromRules] The moves history holds " + std::to_string(left) + " bytes for " +
                   std::to_string(count) + " moves");
    return false;
  }
  // Moves gather in a local list that replaces the history at the very end, so a bad move halfway
  // leaves the old history whole.
  std::vector<HistoryMove> moves;
  moves.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // Move 1 starts at byte 4 + 16 = 20, with its player index there and its floats at 24, 28 and
    // 32.
    const uint8_t* p = bytes.data() + 4 + 16 * static_cast<size_t>(i);
    HistoryMove move;
    move.PlayerIndex = static_cast<int32_t>(GetLe32(p));
    float values[3];
    for (int k = 0; k < 3; ++k) {
      const uint32_t raw = GetLe32(p + 4 + 4 * k);
      std::memcpy(&values[k], &raw, 4);
    }
    if (move.PlayerIndex < 0 || move.PlayerIndex >= MaxPlayersCount) {
      Logg::LogError("[CarromRules] The moves history names player index " + std::to_string(move.PlayerIndex));
      return false;
    }
    move.StrikerPlace = values[0];
    move.HitVector = {values[1], values[2]};
    moves.push_back(move);
  }
  _movesHistory = std::move(moves);
  return true;
}

std::vector<ReplayedMove> CarromGameRulesV1::ResimulateHistoryFromCurrentState(std::string& error) {
  error.clear();
  std::vector<ReplayedMove> result;
  // The history is taken out first because OnHitStrikerRequest appends to `_movesHistory`; looping
  // over that member would walk a list that grows under it. Afterwards it holds the hits accepted
  // again, also when the replay stops early.
  const std::vector<HistoryMove> history = std::move(_movesHistory);
  _movesHistory.clear();
  for (const HistoryMove& move : history) {
    const auto player = GetPlayerGuid(move.PlayerIndex);
    if (!player) {
      error = "No player with index " + std::to_string(move.PlayerIndex) + " found!";
      return result;
    }
    // A round of passes reaches every player; after the game is over passing changes nothing.
    for (int passes = 0; static_cast<int32_t>(_gameStatus.Value) != move.PlayerIndex; ++passes) {
      if (IsGameOver() || passes >= PlayersCount()) {
        error = "The moves history goes on after the game is over";
        return result;
      }
      // Time-outs leave no entry in the history. They show up as a hit by a player whose turn it
      // is not yet, and passing here catches up with them.
      PassTurn();
    }
    CarromHitStrikerMessage hit;
    hit.StrikerPlace = move.StrikerPlace;
    hit.HitVector = move.HitVector;
    OnHitStrikerRequest(*player, hit);
    // Copies the buffers, as the next hit writes into them again.
    result.push_back({_bufferSegments, _bufferPocketedPieces});
  }
  return result;
}

}  // namespace Vorl::Carrom
