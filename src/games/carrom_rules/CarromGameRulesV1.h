#pragma once
// The rules of carrom. On a game server they are authoritative: they place the striker, run the
// shot in the physics, settle it (fouls, the queen and its cover, pieces put back, who plays next,
// who won), run the turn timer and keep the history of hits. On the client the same class holds
// the mirrored state and re-simulates moves for the board.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/carrom_rules/CarromProtocol.h"
#include "games/carrom_rules/CarromTypes.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/carrom_rules/physics/CarromPhysics.h"
#include "games/session/GameRules.h"

namespace Vorl::Carrom {

// One accepted hit of the history.
struct HistoryMove {
  int32_t PlayerIndex = 0;
  float StrikerPlace = 0.0f;
  Vector2f HitVector;
};

// What the first event of a shot was, for the statistics.
struct CollisionInfoMapper {
  Physics::CollisionInfo collision;
  const Physics::CarromPhysics* physics = nullptr;
  bool isPlayingBlack = true;

  Session::HitType Map() const;
};

// What one replayed move did.
struct ReplayedMove {
  Physics::SegmentLists Segments;
  std::vector<int32_t> Pocketed;
};

class CarromGameRulesV1 final : public Session::BaseGameRules {
 public:
  static constexpr float DEFAULT_SWITCH_TURN_PAUSE_VALUE = 2.0f;
  static constexpr int32_t kMaxFouls = 8;

  CarromGameRulesV1();
  ~CarromGameRulesV1() override;

  std::string Id() const override { return "carrom"; }
  std::string ModeType() const override { return "carrom"; }
  int32_t Version() const override { return 1; }
  int TicksPerSecond() const override { return 4; }
  int PlayerOfflineAfterNoPingTicks() const override { return 3; }
  double MatchTimeoutSeconds() const override { return 3600.0; }
  bool IsGameOver() const override { return CarromGameStatusExtensions::IsGameOver(Status()); }
  Session::BaseGameProtocol& BaseProtocol() override { return Protocol; }
  std::unique_ptr<Session::ClientGameContainer> CreateClient(const Session::GameGuid& accessGuid,
                                                             const Session::GameGuid& clientGuid,
                                                             Session::ClientUdpNetwork& network,
                                                             const Session::ServerEndPoint& serverEndPoint) override;
  std::unique_ptr<Session::BaseBotLogic> CreateBotLogic(const Session::GameGuid& botGuid, const std::string& preset) override;
  void StartGame() override;
  bool HasPlayerWon(const Session::GameGuid& player) const override;
  int GetPlayerScore(const Session::GameGuid&) const override { return 0; }
  void FillGameState() override;
  bool DeserializeSettings(const std::string& text) override;
  void TickImpl(int32_t tickNum) override;
  void SendGameStats() override;
  void GameOverOnTimeout() override;
  void OnAfterInitialize() override {}

  CarromProtocolV1 Protocol;

  // ---- Read side (the synchronised fields unless said otherwise)
  CarromGameStatus Status() const { return static_cast<CarromGameStatus>(_gameStatus.Value); }
  float SecondsLeftForTurn() const { return _secondsLeftForTheTurn.Value; }
  int32_t LastMoveNum() const { return _moveNumber.Value; }
  int32_t CurrentRoundNumber() const;
  std::optional<Physics::Vector2> GetPiecePosition(int32_t id) const;
  bool IsQueenInPlay() const { return GetPiecePosition(QueenId).has_value(); }
  bool IsQueenCovered() const { return _queenIsCovered.Value; }
  std::pair<Vector2f, Vector2f> LastMove() const { return {_lastMove.StrikerPosition, _lastMove.StrikerHit}; }
  std::vector<CarromFoulType> LastMoveFouls() const;
  bool IsHasReturnedPieces() const { return _isHasReturnedPieces.Value; }
  bool IsTurnPassedByTimeOut() const { return _isTurnPassedByTimeOut.Value; }
  const RulesSettings& Parameters() const { return _rulesParams; }
  int32_t ColoredPiecesCount() const { return _rulesParams.coloredPiecesCount; }
  int32_t MinPieceId() const { return Carrom::MinPieceId; }
  int32_t MaxPieceId() const { return _rulesParams.MaxPieceId(); }
  bool IsWhitePiece(int32_t id) const { return IsWhitePieceFor(id, ColoredPiecesCount()); }
  bool IsBlackPiece(int32_t id) const { return IsBlackPieceFor(id, ColoredPiecesCount()); }
  static bool IsPlayingBlack(int32_t index) { return Carrom::IsPlayingBlack(index); }
  bool IsPlayersTurnNow(const Session::GameGuid& player) const;
  // From the physics' positions.
  int32_t GetWhitePiecesLeft() const;
  int32_t GetBlackPiecesLeft() const;
  int32_t GetLeftPiecesCount(bool black) const { return black ? GetBlackPiecesLeft() : GetWhitePiecesLeft(); }
  void GetPocket(int32_t index, Physics::Vector2& position, float& radius) const;
  int32_t PlayerTimeOuts(int32_t index) const;
  bool IsSwitchTurnPaused() const { return _isSwitchTurnPaused; }

  // ---- Requests and helpers
  void OnPlaceStrikerRequest(const Session::GameGuid& player, const CarromPlaceStrikerMessage& message);
  void OnHitStrikerRequest(const Session::GameGuid& player, const CarromHitStrikerMessage& message);
  // False, with nothing changed, when the striker does not fit there.
  bool PlaceStriker(PlayerSide side, float shift);
  bool CanPlaceStriker(const Session::GameGuid& player, float shift, Physics::Vector2& position) const;
  void PlaceBotStriker(const Session::GameGuid& botGuid, float place);
  void MakeBotMove(const Session::GameGuid& botGuid, const CarromHitStrikerMessage& move);
  void SetSwitchTurnPause(float value);
  void SetQueenCovered(bool isCovered) { _queenIsCovered.Value = isCovered; }
  void ForcePiecePos(int32_t id, std::optional<Physics::Vector2> position);
  void ResetPhysicsFor(Physics::CarromPhysics& physics) const;
  // The authoritative positions (the server's), or the client's re-simulated ones.
  const Physics::CarromPhysics& Physics() const { return *_physics; }

  // ---- Client side
  bool SimulateNextMove(Physics::Vector2 strikerPos, Vector2f strikerHit, Physics::SegmentLists& outSegments,
                        std::vector<int32_t>& outPocketed, float& totalMovementTime);
  bool ResimulateLastMove(Physics::SegmentLists& outSegments, std::vector<int32_t>& outPocketed, float& totalMovementTime);
  // Sets the physics to the synchronised after-move positions.
  void ResetPhysicsToState();

  // ---- History
  const std::vector<HistoryMove>& MovesHistory() const { return _movesHistory; }
  // Base64 of: int32 count, then per move int32 player index and three floats (place, hit x, hit y).
  std::string GetMovesHistoryText() const;
  // Replaces the history with the text's moves. False, with the history kept, when the text is not
  // Base64, its count is negative or does not match its bytes, or a move names a player index
  // outside 0 .. 3.
  bool SetMovesHistory(const std::string& fromBase64);
  // Plays the history again from the current state, one result per move. Stops with `error` on a
  // move of a player not in the session, or one that comes after the game is over.
  std::vector<ReplayedMove> ResimulateHistoryFromCurrentState(std::string& error);

 private:
  void PassTurn();
  // A fresh statistics record naming the player it reports on.
  void StartStatsRecordFor(const Session::GameGuid& player);
  void UpdateNextGameStatus();
  void ResetSecondsForTurn();
  void UpdateGameStatus(int32_t movePlayerIdx, const Physics::SegmentLists& moveSegments,
                        const std::vector<int32_t>& movePocketedPieces);
  void ForcedVictory(bool toBlack);
  void SetStatus(CarromGameStatus status) { _gameStatus.Value = static_cast<uint8_t>(status); }
  void SetWinner(int32_t index);
  void AddFoul(CarromFoulType foul);
  void WritePositionsToFields();
  Physics::PiecePositions FieldPositions(bool afterMove) const;
  void ResetPlayerTimeOut(int32_t index);

  RulesSettings _rulesParams;
  std::unique_ptr<Physics::CarromPhysics> _physics;
  Physics::SegmentLists _bufferSegments;
  std::vector<int32_t> _bufferPocketedPieces;
  std::vector<HistoryMove> _movesHistory;
  std::map<int32_t, int32_t> _playerTimeOuts;
  bool _isSwitchTurnPaused = false;
  float _secondsBetweenSwitchTurn = 0.0f;

  Session::ByteStateField _gameStatus{static_cast<uint8_t>(CarromGameStatus::Unknown)};
  Session::BoolStateField _queenIsCovered;
  Session::IntStateField _moveNumber;
  Session::FloatStateField _secondsLeftForTheTurn;
  Session::CollectionStateField<Session::IntStateField> _fouls;
  Session::BoolStateField _isHasReturnedPieces;
  Session::BoolStateField _isTurnPassedByTimeOut;
  std::vector<std::unique_ptr<Session::NullableVector2StateField>> _afterMovePieces;
  std::vector<std::unique_ptr<Session::NullableVector2StateField>> _beforeMovePieces;
  LastMoveStateField _lastMove;
};

// The rules the session engine can run: carrom, version 1.
std::vector<Session::GameRulesProvider::Constructor> GameRulesTable();

}  // namespace Vorl::Carrom
