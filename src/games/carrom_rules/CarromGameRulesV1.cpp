/*
 * Runs a carrom match over two copies of the board, the physics and the synchronised fields, which
 * must be kept in step by whoever moves a piece. Hits from players and bots take one path: checks
 * on values and turn, striker placement, the shot in the physics, settling, then writing the
 * positions to the fields and sending the state. While a turn is open, the status byte is also the
 * index of the player to move, which is what requests are compared with. Ticks drive the turn
 * clock, the pause after a hit and the win by default. Settings have to be loaded before
 * FillGameState, which creates one pair of fields per piece id and must itself precede any hit.
 */
#include "games/carrom_rules/CarromGameRulesV1.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/bot/CarromBotLogic.h"

namespace Vorl::Carrom {

namespace {

Vector2f ToWire(Physics::Vector2 v) { return {v.x, v.y}; }

// Both ends of the line are playable; NaN and infinities are refused.
bool IsPlayableShift(float shift) { return std::isfinite(shift) && shift >= -1.0f && shift <= 1.0f; }

}  // namespace

// The border and pocket cases come first, so the second piece's id is looked at just when the
// striker met a piece. Without a physics to ask, any piece but the queen counts as the opponent's.
Session::HitType CollisionInfoMapper::Map() const {
  if (!collision.HadCollision) return Session::HitType::Nothing;
  if (collision.IsBorderCollision) return Session::HitType::Side;
  if (collision.IsPocketCollision) return Session::HitType::Pocket;
  if (collision.SecondPieceId == QueenId) return Session::HitType::Queen;
  const bool own = physics && (isPlayingBlack ? physics->IsBlackPiece(collision.SecondPieceId)
                                              : physics->IsWhitePiece(collision.SecondPieceId));
  return own ? Session::HitType::OwnChip : Session::HitType::OpponentChip;
}

CarromGameRulesV1::CarromGameRulesV1()
    : Protocol(State()), _fouls([] { return std::make_unique<Session::IntStateField>(); }, kMaxFouls) {
  // Segment lists are indexed by piece id, and ids run from 0 to MaxPieceId, hence the extra slot.
  _bufferSegments.resize(static_cast<size_t>(_rulesParams.MaxPieceId()) + 1);
  Protocol.SubscribeServer<CarromPlaceStrikerMessage>(
      [this](const Session::GameGuid& player, const CarromPlaceStrikerMessage& m) { OnPlaceStrikerRequest(player, m); });
  Protocol.SubscribeServer<CarromHitStrikerMessage>(
      [this](const Session::GameGuid& player, const CarromHitStrikerMessage& m) { OnHitStrikerRequest(player, m); });
}

CarromGameRulesV1::~CarromGameRulesV1() = default;

bool CarromGameRulesV1::DeserializeSettings(const std::string& text) {
  std::string error;
  const auto settings = RulesSettings::Read(text, error);
  if (!settings) {
    Logg::LogError("[CarromGameRules] Could not deserialize settings from '" + text + "': " + error);
    return false;
  }
  // Reached after a successful read, so bad text leaves the old settings and physics in use. The
  // physics and the segment buffer are rebuilt together because both depend on the settings.
  _rulesParams = *settings;
  _physics = std::make_unique<Physics::CarromPhysics>(_rulesParams, true);
  _bufferSegments = _physics->MakeSegmentLists();
  return true;
}

void CarromGameRulesV1::FillGameState() {
  if (!_physics) _physics = std::make_unique<Physics::CarromPhysics>(_rulesParams, true);
  auto& state = State();
  // Player 0 opens, and ResetSecondsForTurn gives indices 0 and 2 the black clock, so the first
  // turn starts with that one.
  _secondsLeftForTheTurn.Value = static_cast<float>(_rulesParams.secondsForBlackMove);
  state.AddField(_gameStatus);
  state.AddField(_queenIsCovered);
  state.AddField(_moveNumber);
  state.AddField(_secondsLeftForTheTurn);
  state.AddField(_fouls);
  state.AddField(_isHasReturnedPieces);
  state.AddField(_isTurnPassedByTimeOut);
  _afterMovePieces.clear();
  _beforeMovePieces.clear();
  // A field's place in these vectors is its piece id. A piece that is not on the board gets an
  // empty field rather than none, which keeps the indices aligned. The fields sit behind pointers,
  // so their addresses hold while the vectors grow.
  for (int32_t id = 0; id <= MaxPieceId(); ++id) {
    std::optional<Vector2f> start;
    if (const auto piece = _physics->GetPieceById(id)) start = ToWire(piece->Position);
    _afterMovePieces.push_back(std::make_unique<Session::NullableVector2StateField>(start));
    _beforeMovePieces.push_back(std::make_unique<Session::NullableVector2StateField>(start));
    state.AddField(*_afterMovePieces.back());
    state.AddField(*_beforeMovePieces.back());
  }
  state.AddField(_lastMove);
  // Comes after the loop because PlaceStriker also writes the striker's field, and skips that
  // while the fields do not exist.
  PlaceStriker(PlayerSide::Bottom, 0.0f);
}

void CarromGameRulesV1::StartGame() { SetStatus(CarromGameStatus::ExpectingMovePlayer0); }

bool CarromGameRulesV1::HasPlayerWon(const Session::GameGuid& player) const {
  if (!IsGameOver()) return false;
  const auto index = GetPlayerIndex(player);
  // A guid that is not in the session has no index and counts as not having won.
  return index && Status() == CarromGameStatusExtensions::GetWinByPlayerId(*index);
}

std::unique_ptr<Session::ClientGameContainer> CarromGameRulesV1::CreateClient(const Session::GameGuid& accessGuid,
                                                                              const Session::GameGuid& clientGuid,
                                                                              Session::ClientUdpNetwork& network,
                                                                              const Session::ServerEndPoint& serverEndPoint) {
  // shared_from_this needs these rules to be owned by a shared_ptr already, as GameRulesTable
  // creates them; on a plain object it would throw.
  return std::make_unique<CarromGameContainer>(std::static_pointer_cast<CarromGameRulesV1>(shared_from_this()),
                                               accessGuid, clientGuid, network, serverEndPoint);
}

std::unique_ptr<Session::BaseBotLogic> CarromGameRulesV1::CreateBotLogic(const Session::GameGuid& botGuid,
                                                                         const std::string& preset) {
  const auto settings = CarromBotLogic::DeserializeSettings(preset);
  if (!settings) return nullptr;
  return std::make_unique<CarromBotLogic>(*this, _rulesParams, botGuid, *settings);
}

int32_t CarromGameRulesV1::CurrentRoundNumber() const {
  const int players = PlayersCount();
  // Whole-number division: move 5 with two players is round 2. Time-outs raise the move number as
  // well as hits, so they count here too.
  return players == 0 ? 0 : _moveNumber.Value / players;
}

std::optional<Physics::Vector2> CarromGameRulesV1::GetPiecePosition(int32_t id) const {
  // An id out of range and a piece off the board give the same empty answer. The position comes
  // from the fields, so it does not follow a simulation running in the physics.
  if (id < 0 || static_cast<size_t>(id) >= _afterMovePieces.size() || !_afterMovePieces[static_cast<size_t>(id)]->Value)
    return std::nullopt;
  const Vector2f v = *_afterMovePieces[static_cast<size_t>(id)]->Value;
  return Physics::Vector2{v.x, v.y};
}

std::vector<CarromFoulType> CarromGameRulesV1::LastMoveFouls() const {
  std::vector<CarromFoulType> out;
  for (const auto& foul : _fouls) out.push_back(static_cast<CarromFoulType>(foul->Value));
  return out;
}

bool CarromGameRulesV1::IsPlayersTurnNow(const Session::GameGuid& player) const {
  const auto index = GetPlayerIndex(player);
  return index && *index == static_cast<int>(_gameStatus.Value);
}

int32_t CarromGameRulesV1::GetWhitePiecesLeft() const { return _physics ? _physics->GetWhitePiecesLeft() : 0; }
int32_t CarromGameRulesV1::GetBlackPiecesLeft() const { return _physics ? _physics->GetBlackPiecesLeft() : 0; }

void CarromGameRulesV1::GetPocket(int32_t index, Physics::Vector2& position, float& radius) const {
  BoardGeometry::GetPocket(_rulesParams, index, position, radius);
}

int32_t CarromGameRulesV1::PlayerTimeOuts(int32_t index) const {
  // A player without an entry has had no time-out; find is used because the [] of a map would
  // insert one.
  const auto it = _playerTimeOuts.find(index);
  return it == _playerTimeOuts.end() ? 0 : it->second;
}

void CarromGameRulesV1::OnPlaceStrikerRequest(const Session::GameGuid& player, const CarromPlaceStrikerMessage& message) {
  if (!IsPlayableShift(message.LocalPositionOnLine)) return;
  const auto index = GetPlayerIndex(player);
  if (!index || *index != static_cast<int>(_gameStatus.Value)) return;
  // A dragging player sends a place every frame: the tick's own state carries the last one to
  // everybody, where a state for each would flood every player's reliable channel.
  PlaceStriker(static_cast<PlayerSide>(*index), message.LocalPositionOnLine);
}

bool CarromGameRulesV1::PlaceStriker(PlayerSide side, float shift) {
  if (!_physics || static_cast<int32_t>(side) < 0 || static_cast<int32_t>(side) > 3) return false;
  const Physics::Vector2 position = BoardGeometry::StrikerPosition(_rulesParams, side, shift);
  // The physics decides first and the field follows, so a refused place leaves both as they were.
  if (!_physics->TryPlaceStriker(position)) return false;
  if (!_afterMovePieces.empty()) _afterMovePieces[StrikerId]->Value = ToWire(position);
  return true;
}

bool CarromGameRulesV1::CanPlaceStriker(const Session::GameGuid& player, float shift, Physics::Vector2& position) const {
  const auto index = GetPlayerIndex(player);
  if (!index || *index > 3 || !_physics) {
    position = {};
    return false;
  }
  // Tries the place without moving the striker. `position` is filled in even if the striker does
  // not fit, so the caller can still show where it would be.
  position = BoardGeometry::StrikerPosition(_rulesParams, static_cast<PlayerSide>(*index), shift);
  return _physics->CanPlaceStriker(position);
}

void CarromGameRulesV1::PlaceBotStriker(const Session::GameGuid& botGuid, float place) {
  CarromPlaceStrikerMessage message;
  message.LocalPositionOnLine = place;
  // Goes through the player's own handler, so a bot is held to the same range and turn checks.
  OnPlaceStrikerRequest(botGuid, message);
}

void CarromGameRulesV1::MakeBotMove(const Session::GameGuid& botGuid, const CarromHitStrikerMessage& move) {
  OnHitStrikerRequest(botGuid, move);
}

// Stops the turn clock for `value` seconds. At zero or less the pause has no end of its own, since
// TickImpl counts down positive pauses; it lasts until a later call sets a positive one.
void CarromGameRulesV1::SetSwitchTurnPause(float value) {
  _isSwitchTurnPaused = true;
  _secondsBetweenSwitchTurn = std::max(0.0f, value);
}

void CarromGameRulesV1::ForcePiecePos(int32_t id, std::optional<Physics::Vector2> position) {
  if (!_physics || id < 0 || id > MaxPieceId()) return;
  // Physics and field change together, or the next shot would start from a board that differs from
  // the one shown. An empty position takes the piece off.
  _physics->ForcePiecePos(id, position);
  if (static_cast<size_t>(id) < _afterMovePieces.size())
    _afterMovePieces[static_cast<size_t>(id)]->Value =
        position ? std::optional<Vector2f>(ToWire(*position)) : std::nullopt;
}

void CarromGameRulesV1::ResetPhysicsFor(Physics::CarromPhysics& physics) const {
  if (_physics) _physics->ResetPhysicsFor(physics);
}

void CarromGameRulesV1::ResetPlayerTimeOut(int32_t index) {
  const auto it = _playerTimeOuts.find(index);
  if (it != _playerTimeOuts.end()) it->second = 0;
}

void CarromGameRulesV1::OnHitStrikerRequest(const Session::GameGuid& player, const CarromHitStrikerMessage& message) {
  // A hit that is not a finite vector, or a place off the line, is no move at all: it neither
  // reaches the physics nor counts against the turn's time-outs.
  if (!IsPlayableShift(message.StrikerPlace) || !std::isfinite(message.HitVector.x) ||
      !std::isfinite(message.HitVector.y) || !_physics)
    return;
  const auto found = GetPlayerIndex(player);
  if (!found || *found != static_cast<int>(_gameStatus.Value)) return;
  const int32_t index = *found;
  // The record is cleared before the shot, as settling adds to its chip counts.
  StartStatsRecordFor(player);
  // A striker that cannot stand at the asked place is not shot from wherever it lies now (the
  // opponent's side, after the last shot).
  if (!PlaceStriker(static_cast<PlayerSide>(index), message.StrikerPlace)) return;
  // Read after PlaceStriker and before the shot, so it is the spot the striker is hit from. The
  // replay on the client starts there.
  const std::optional<Vector2f> strikerBefore = _afterMovePieces[StrikerId]->Value;
  float duration = 0.0f;
  Physics::CollisionInfo first;
  // A hit the physics refuses ends here, before the history, the move number and the pause change.
  if (!_physics->TryHitStriker({message.HitVector.x, message.HitVector.y}, _bufferSegments, _bufferPocketedPieces,
                               duration, first))
    return;
  // Only a played hit resets the player's run of time-outs.
  ResetPlayerTimeOut(index);
  _movesHistory.push_back({index, message.StrikerPlace, message.HitVector});
  if (auto* stats = InternalGameStats()) stats->firstTouch = CollisionInfoMapper{first, _physics.get(), IsPlayingBlack(index)}.Map();
  SetSwitchTurnPause(DEFAULT_SWITCH_TURN_PAUSE_VALUE);
  // Must be cleared before settling: PassTurn and UpdateNextGameStatus read it to tell a played
  // turn from a timed-out one.
  _isTurnPassedByTimeOut.Value = false;
  _moveNumber.Value += 1;
  _lastMove.StrikerPosition = strikerBefore.value_or(Vector2f{});
  _lastMove.StrikerHit = message.HitVector;
  // The after-move fields still hold the board from before this shot, with the striker at its new
  // place. Copying them after WritePositionsToFields would lose the start that ResimulateLastMove
  // needs.
  for (size_t id = 0; id < _afterMovePieces.size(); ++id) _beforeMovePieces[id]->Value = _afterMovePieces[id]->Value;
  UpdateGameStatus(index, _bufferSegments, _bufferPocketedPieces);
  // Follows settling, so pieces put back as penalties are in the state sent next.
  WritePositionsToFields();
  RequestStateSyncNow();
  SendInternalStats();
}

void CarromGameRulesV1::WritePositionsToFields() {
  for (int32_t id = 0; id <= MaxPieceId(); ++id) {
    const auto piece = _physics->GetPieceById(id);
    _afterMovePieces[static_cast<size_t>(id)]->Value =
        piece ? std::optional<Vector2f>(ToWire(piece->Position)) : std::nullopt;
  }
}

Physics::PiecePositions CarromGameRulesV1::FieldPositions(bool afterMove) const {
  const auto& fields = afterMove ? _afterMovePieces : _beforeMovePieces;
  Physics::PiecePositions out(fields.size());
  // Slots are piece ids, and an empty slot stands for a piece off the board.
  for (size_t id = 0; id < fields.size(); ++id)
    if (fields[id]->Value) out[id] = Physics::Vector2{fields[id]->Value->x, fields[id]->Value->y};
  return out;
}

void CarromGameRulesV1::ResetSecondsForTurn() {
  const auto status = _gameStatus.Value;
  _secondsLeftForTheTurn.Value =
      static_cast<float>(status == 1 || status == 3 ? _rulesParams.secondsForWhiteMove : _rulesParams.secondsForBlackMove);
}

void CarromGameRulesV1::PassTurn() {
  if (IsGameOver()) return;
  // A time-out settles no shot, so an uncovered queen is put back here, and the fields are written
  // at once because no hit handler follows to do it.
  if (!IsQueenInPlay() && !_queenIsCovered.Value) {
    _physics->PlacePieceInCenter(QueenId, false);
    WritePositionsToFields();
  }
  // The status still names the player whose turn is ending, so this has to come before
  // UpdateNextGameStatus.
  if (!_isTurnPassedByTimeOut.Value) ResetPlayerTimeOut(_gameStatus.Value > 3 ? 0 : _gameStatus.Value);
  UpdateNextGameStatus();
}

void CarromGameRulesV1::UpdateNextGameStatus() {
  const int32_t current = _gameStatus.Value;
  // TickImpl has already counted the current time-out. With a limit of 3, the third in a row marks
  // the player as timed out; the win itself is given on a later tick.
  if (_isTurnPassedByTimeOut.Value && PlayerTimeOuts(current) >= static_cast<int32_t>(_rulesParams.timeOutsToWin))
    SetPlayerTimeout(current);
  const int players = PlayersCount();
  // Turns wrap round: with two players 1 is followed by 0, with four 3 is followed by 0. The check
  // for zero players avoids a division by zero.
  const int32_t next = players == 0 ? current + 1 : (current + 1) % std::min(players, MaxPlayersCount);
  _gameStatus.Value = static_cast<uint8_t>(next);
  ResetSecondsForTurn();
}

void CarromGameRulesV1::SetWinner(int32_t index) { SetStatus(CarromGameStatusExtensions::GetWinByPlayerId(index)); }

void CarromGameRulesV1::ForcedVictory(bool toBlack) {
  if (IsGameOver()) return;
  const int players = PlayersCount();
  for (int i = 0; i < players; ++i) {
    // The search begins with the player to move and goes round the table, so the first player
    // found with the wanted colour is named the winner.
    const int32_t candidate = (static_cast<int32_t>(_gameStatus.Value) + i) % players;
    if (IsPlayingBlack(candidate) == toBlack) {
      SetWinner(candidate);
      return;
    }
  }
}

void CarromGameRulesV1::TickImpl(int32_t) {
  bool black = false;
  bool white = false;
  for (int i = 0; i < std::min(PlayersCount(), MaxPlayersCount); ++i) {
    // Players who conceded or timed out do not hold their colour in the game. If one colour has
    // nobody left, the other wins; if neither has, nothing is decided here.
    if (HasPlayerConceded(i) || HasPlayerTimeouted(i)) continue;
    (IsPlayingBlack(i) ? black : white) = true;
  }
  if (black && !white) ForcedVictory(true);
  if (white && !black) ForcedVictory(false);
  // At 4 ticks per second each tick takes 0.25 seconds off the clock or the pause.
  const float step = 1.0f / static_cast<float>(TicksPerSecond());
  if (!IsGameOver() && !_isSwitchTurnPaused) {
    _secondsLeftForTheTurn.Value -= step;
    if (_secondsLeftForTheTurn.Value <= 0.0f) {
      // The record reports the player whose time ran out, not whatever the last shot left in it.
      const int32_t timedOut = static_cast<int32_t>(_gameStatus.Value);
      StartStatsRecordFor(GetPlayerGuid(timedOut).value_or(Session::GameGuid{}));
      // Flag and count are both set before PassTurn: without the flag it would reset the count,
      // and without the new count the limit would be noticed one time-out late.
      _isTurnPassedByTimeOut.Value = true;
      _playerTimeOuts[timedOut] += 1;
      _moveNumber.Value += 1;
      PassTurn();
      if (auto* stats = InternalGameStats()) stats->isTimerOver = true;
      SendInternalStats();
    }
  }
  if (_isSwitchTurnPaused && _secondsBetweenSwitchTurn > 0.0f) {
    _secondsBetweenSwitchTurn -= step;
    if (_secondsBetweenSwitchTurn <= 0.0f) {
      _isSwitchTurnPaused = false;
      // The default pause of 2 seconds lasts 8 ticks. The clock then restarts in full, so watching
      // the shot costs the next player no time.
      ResetSecondsForTurn();
    }
  }
}

void CarromGameRulesV1::StartStatsRecordFor(const Session::GameGuid& player) {
  Session::CarromStats* stats = InternalGameStats();
  if (!stats) return;
  // Clearing comes first, since it would wipe the bot flag and the guid set after it.
  stats->Clear();
  stats->isBot = IsBotPlayer(player);
  stats->playerGuid = player;
}

void CarromGameRulesV1::GameOverOnTimeout() {
  const int players = PlayersCount();
  if (IsGameOver() || players == 0) return;
  // The win goes to the player before the one to move: with two players and player 0 to move, (0 +
  // 2 - 1) % 2 = 1.
  SetWinner((static_cast<int32_t>(_gameStatus.Value) + players - 1) % players);
}

void CarromGameRulesV1::SendGameStats() {
  // The logged history is in the form SetMovesHistory reads, so a finished game can be replayed
  // from the log.
  Logg::Log(std::string("[CarromRules] Game is done, status is ") + StatusName(Status()) + ", history is " +
            GetMovesHistoryText());
}

std::vector<Session::GameRulesProvider::Constructor> GameRulesTable() {
  return {[] { return std::make_shared<CarromGameRulesV1>(); }};
}

}  // namespace Vorl::Carrom
