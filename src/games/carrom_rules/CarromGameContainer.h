#pragma once
// Carrom's client game container: sends placements and hits, predicts the local player's shot at
// once with the client's copy of the rules, and re-simulates every new move of the server's state
// from the synchronised before-move positions for the board view. The synchronised after-move
// positions stay the truth.

#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/Signal.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/ClientGameContainer.h"

namespace Vorl::Carrom {

class CarromGameContainer final : public Session::ClientGameContainer {
 public:
  // One move for the board view. Segments and Pocketed point into the container's reused lists:
  // a consumer that keeps them past the next move copies them.
  struct CarromMoveData {
    int32_t PlayerIndex = 0;
    int32_t MoveNum = 0;
    float MovementDuration = 0.0f;
    bool IsHasReturnedPieces = false;
    bool IsTimeout = false;
    const Physics::SegmentLists* Segments = nullptr;
    const std::vector<int32_t>* Pocketed = nullptr;
    std::vector<CarromFoulType> Fouls;
    Vector2f StrikerPos;
    Vector2f StrikerHit;
  };

  CarromGameContainer(std::shared_ptr<CarromGameRulesV1> rules, const Session::GameGuid& accessGuid,
                      const Session::GameGuid& clientGuid, Session::ClientUdpNetwork& network,
                      const Session::ServerEndPoint& serverEndPoint);
  ~CarromGameContainer() override;

  engine::Signal<const Session::GameGuid&, const std::string&> OnPlayerEmoji;
  engine::Signal<const CarromMoveData&> OnMovePredicted;
  engine::Signal<const CarromMoveData&> OnMoveResimulated;

  void Dispose() override;

  CarromGameStatus status() const { return _rules->Status(); }
  float secondsLeftForTurn() const { return _rules->SecondsLeftForTurn(); }
  std::optional<Physics::Vector2> operator[](int32_t pieceId) const { return GetPiecePosition(pieceId); }
  std::optional<Physics::Vector2> GetPiecePosition(int32_t pieceId) const { return _rules->GetPiecePosition(pieceId); }
  int32_t WhitePiecesCount() const { return _rules->GetWhitePiecesLeft(); }
  int32_t BlackPiecesCount() const { return _rules->GetBlackPiecesLeft(); }
  int32_t whiteScore() const { return coloredPiecesCount() - WhitePiecesCount(); }
  int32_t blackScore() const { return coloredPiecesCount() - BlackPiecesCount(); }
  float maxStartSpeed() const { return _rules->Parameters().maxStartSpeed; }
  int32_t coloredPiecesCount() const { return _rules->ColoredPiecesCount(); }
  const RulesSettings& parameters() const { return _rules->Parameters(); }
  bool IsWhitePiece(int32_t id) const { return _rules->IsWhitePiece(id); }
  bool IsBlackPiece(int32_t id) const { return _rules->IsBlackPiece(id); }

  std::optional<Session::GameGuid> GetPlayerGuid(int32_t index) const { return _rules->GetPlayerGuid(index); }
  // 0, with an error logged, for a GUID not in the session.
  int32_t GetPlayerIndex(const Session::GameGuid& guid) const;
  bool IsPlayersTurn(const Session::GameGuid& guid) const { return _rules->IsPlayersTurnNow(guid); }
  bool IsPlayingBlack(const Session::GameGuid& guid) const;

  Physics::Vector2 GetPositionAtTime(const Physics::MoveSegment& segment, float t) const {
    return _rules->Physics().GetPositionAtTime(segment, t);
  }
  Physics::Vector2 CalculatePosition(const Physics::MoveSegment& segment, float t) const { return GetPositionAtTime(segment, t); }
  void GetPocket(int32_t index, Physics::Vector2& position, float& radius) const { _rules->GetPocket(index, position, radius); }
  bool CheckQueenWasPocketed() const;

  void PlaceStriker(float localPosition);
  // Sends the placement (always) and tells whether the striker fits there, and where that is.
  bool TryPlaceStriker(const Session::GameGuid& playerGuid, float localPosition, Physics::Vector2& gamePosition);
  void HitStriker(Vector2f hit, const Session::GameGuid& localPlayerGuid);
  // Ends the hold of the client's copy of the rules; nothing is sent.
  void SetPlayerReady() { _rules->SetSwitchTurnPause(0.0f); }

  const CarromMoveData& LastMove() const { return _lastMoveData; }
  const CarromMoveData& PredictedMove() const { return _predictedMoveData; }
  CarromGameRulesV1& rules() { return *_rules; }

 protected:
  void OnGameStateUpdated(int32_t toTickNum) override;

 private:
  // The player whose striker line the last move's striker stood on.
  int32_t ShooterBySide(Vector2f strikerPos) const;

  std::shared_ptr<CarromGameRulesV1> _rules;
  Physics::SegmentLists _lastMoveSegments;
  std::vector<int32_t> _lastMovePocketed;
  Physics::SegmentLists _predictedMoveSegments;
  std::vector<int32_t> _predictedMovePocketed;
  float _lastStrikerPlace = 0.0f;
  int32_t _lastMovePlayerIndex = 0;
  int32_t _lastResimulatedMove = 0;
  bool _finishTriggered = false;
  CarromMoveData _lastMoveData;
  CarromMoveData _predictedMoveData;
  int _emojiToken = 0;
};

}  // namespace Vorl::Carrom
