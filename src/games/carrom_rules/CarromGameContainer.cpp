#include "games/carrom_rules/CarromGameContainer.h"

#include <algorithm>

#include "core/utils/log/Logg.h"

namespace Vorl::Carrom {

CarromGameContainer::CarromGameContainer(std::shared_ptr<CarromGameRulesV1> rules, const Session::GameGuid& accessGuid,
                                         const Session::GameGuid& clientGuid, Session::ClientUdpNetwork& network,
                                         const Session::ServerEndPoint& serverEndPoint)
    : ClientGameContainer(rules, accessGuid, clientGuid, network, serverEndPoint), _rules(std::move(rules)) {
  const size_t lists = static_cast<size_t>(_rules->MaxPieceId()) + 1;
  _lastMoveSegments.resize(lists);
  _predictedMoveSegments.resize(lists);
  _lastMoveData.Segments = &_lastMoveSegments;
  _lastMoveData.Pocketed = &_lastMovePocketed;
  _predictedMoveData.Segments = &_predictedMoveSegments;
  _predictedMoveData.Pocketed = &_predictedMovePocketed;
  _emojiToken = _rules->Protocol.SubscribeClient<Session::PlayerEmojiGameMessage>(
      [this](const Session::PlayerEmojiGameMessage& m) { OnPlayerEmoji.Invoke(m.PlayerGuid, m.EmojiId); });
}

CarromGameContainer::~CarromGameContainer() {
  if (_emojiToken) _rules->Protocol.UnsubscribeClient<Session::PlayerEmojiGameMessage>(_emojiToken);
}

void CarromGameContainer::Dispose() {
  ClientGameContainer::Dispose();
  if (_emojiToken) _rules->Protocol.UnsubscribeClient<Session::PlayerEmojiGameMessage>(_emojiToken);
  _emojiToken = 0;
}

int32_t CarromGameContainer::GetPlayerIndex(const Session::GameGuid& guid) const {
  if (const auto index = _rules->GetPlayerIndex(guid)) return *index;
  Logg::LogError("[CarromGameContainer] Unable to detect player index by guid: " + guid.LogHash() + "! 0 value returned!");
  return 0;
}

bool CarromGameContainer::IsPlayingBlack(const Session::GameGuid& guid) const {
  const auto index = _rules->GetPlayerIndex(guid);
  return index && CarromGameRulesV1::IsPlayingBlack(*index);
}

bool CarromGameContainer::CheckQueenWasPocketed() const {
  return std::find(_lastMovePocketed.begin(), _lastMovePocketed.end(), QueenId) != _lastMovePocketed.end();
}

void CarromGameContainer::PlaceStriker(float localPosition) {
  _lastStrikerPlace = localPosition;
  _rules->Protocol.SendPlaceStriker(localPosition);
}

bool CarromGameContainer::TryPlaceStriker(const Session::GameGuid& playerGuid, float localPosition,
                                          Physics::Vector2& gamePosition) {
  _lastStrikerPlace = localPosition;
  _rules->Protocol.SendPlaceStriker(localPosition);
  return _rules->CanPlaceStriker(playerGuid, localPosition, gamePosition);
}

void CarromGameContainer::HitStriker(Vector2f hit, const Session::GameGuid& localPlayerGuid) {
  _rules->Protocol.SendHitStriker(_lastStrikerPlace, hit);
  // The server places the striker at the shift it is sent before it hits, so the prediction
  // starts there too, not from the synchronised place, which lags behind a drag.
  Physics::Vector2 striker;
  const bool placed = _rules->CanPlaceStriker(localPlayerGuid, _lastStrikerPlace, striker);
  const bool myTurn = _rules->IsPlayersTurnNow(localPlayerGuid);
  if (!myTurn || !placed) {
    Logg::LogError(std::string("[CarromGameContainer] Cannot predict move: local player can make move: ") +
                   (myTurn ? "True" : "False") + ", striker was placed " + (placed ? "True" : "False"));
    return;
  }
  float duration = 0.0f;
  if (!_rules->SimulateNextMove(striker, hit, _predictedMoveSegments, _predictedMovePocketed, duration)) return;
  _predictedMoveData.PlayerIndex = GetPlayerIndex(localPlayerGuid);
  _predictedMoveData.MoveNum = _lastResimulatedMove + 1;
  _predictedMoveData.MovementDuration = duration;
  _predictedMoveData.IsHasReturnedPieces = false;
  _predictedMoveData.IsTimeout = false;
  _predictedMoveData.Fouls.clear();
  _predictedMoveData.StrikerPos = {striker.x, striker.y};
  _predictedMoveData.StrikerHit = hit;
  OnMovePredicted.Invoke(_predictedMoveData);
}

int32_t CarromGameContainer::ShooterBySide(Vector2f strikerPos) const {
  // Each player shoots from their own side's line: the shooter is the player whose side lies
  // furthest along the striker's place.
  int32_t shooter = _lastMovePlayerIndex;
  float best = 0.0f;
  for (int32_t index = 0; index < 4 && _rules->GetPlayerGuid(index); ++index) {
    const auto down = BoardGeometry::DownToStrikerDir(static_cast<PlayerSide>(index));
    const float along = down.x * strikerPos.x + down.y * strikerPos.y;
    if (along > best) {
      best = along;
      shooter = index;
    }
  }
  return shooter;
}

void CarromGameContainer::OnGameStateUpdated(int32_t) {
  CheckFirstStateReceived();
  const int32_t moveNumber = _rules->LastMoveNum();
  if (moveNumber > _lastResimulatedMove) {
    // The state carries the last move only: after a gap (a reconnect) the moves in between are
    // not on the wire, and the player seen in turn before the gap need not be the one who shot.
    const bool missedMoves = moveNumber > _lastResimulatedMove + 1;
    _lastResimulatedMove = moveNumber;
    float duration = 0.0f;
    const bool timeout = _rules->IsTurnPassedByTimeOut();
    if (!timeout) _rules->ResimulateLastMove(_lastMoveSegments, _lastMovePocketed, duration);
    const auto [strikerPos, strikerHit] = _rules->LastMove();
    if (missedMoves && !timeout) _lastMovePlayerIndex = ShooterBySide(strikerPos);
    _lastMoveData.PlayerIndex = _lastMovePlayerIndex;
    _lastMoveData.MoveNum = moveNumber;
    _lastMoveData.MovementDuration = duration;
    _lastMoveData.IsHasReturnedPieces = _rules->IsHasReturnedPieces();
    _lastMoveData.IsTimeout = timeout;
    _lastMoveData.Fouls = _rules->LastMoveFouls();
    _lastMoveData.StrikerPos = strikerPos;
    _lastMoveData.StrikerHit = strikerHit;
    OnMoveResimulated.Invoke(_lastMoveData);
    _lastMovePlayerIndex = static_cast<int32_t>(_rules->Status());
  }
  // Pieces also move without a shot (a time-out puts an uncovered queen back): the placement test
  // and the piece counts read the physics, which follows the state.
  _rules->ResetPhysicsToState();
  // The end of the match is told once, however many states follow it.
  if (_rules->IsGameOver() && !_finishTriggered) {
    _finishTriggered = true;
    TriggerGameFinish();
  }
}

}  // namespace Vorl::Carrom
