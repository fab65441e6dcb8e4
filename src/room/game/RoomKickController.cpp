/*
 * Sends requests to kick or save a player, and passes the server's kick, save and background
 * pushes on to callbacks when they concern the current room. SetupDependencies must come first: it
 * stores pointers the controllers do not own and registers the listeners, which the destructors
 * remove. Each push is compared with the room state's id before a callback runs, and unset
 * callbacks are skipped.
 */
#include "room/game/RoomKickController.h"

#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RoomRequestsRecords.h"
#include "room/game/RoomState.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::KickKicked;
using Network::Events::KickSaved;
using Network::Events::RoomSetBackground;

// The listeners hold `this`, so they have to be removed before the object goes. A controller that
// was never set up has none.
RoomKickController::~RoomKickController() {
  if (!_registered) return;
  BackendConnection::RemoveListener<KickKicked>({this, &RoomKickController::OnKicked});
  BackendConnection::RemoveListener<KickSaved>({this, &RoomKickController::OnKickSaved});
}

// May be called again: the pointers are replaced, but the listeners are added only once, so a push
// is not delivered twice.
void RoomKickController::SetupDependencies(BackendConnection* backendConnection, RoomState* roomState, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _roomState = roomState;
  _playerStats = playerStats;
  if (_registered) return;
  _registered = true;
  BackendConnection::AddEventsListener<KickKicked>({this, &RoomKickController::OnKicked});
  BackendConnection::AddEventsListener<KickSaved>({this, &RoomKickController::OnKickSaved});
}

// Without a room state no id matches.
bool RoomKickController::IsRoomCorrect(int roomId) const { return _roomState && _roomState->roomId == roomId; }

engine::Routine RoomKickController::KickUser(Merovint::Utils::ProgressStatePtr state, uint64_t userId) {
  if (!_backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  Network::KickKickRequest request;
  request.receiverId = userId;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::KickKickRequestResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::KickKickRequest, Network::KickKickRequestResponse>(child, request);
  // On failure the kick count and the profile keep their former values.
  if (child->isFailed() || !child->result()) co_return;
  const auto& answer = *child->result();
  // A negative count is not reported: 0 reaches the callback as "none left", -1 does not.
  if (answer.goldenKickCount >= 0 && onGoldenKickCountChanged) onGoldenKickCountChanged(answer.goldenKickCount);
  UpdateGoldenKickEnabled(answer.canGoldenKick);
}

// The content of the answer is not used; only success or failure matters to the caller.
engine::Routine RoomKickController::KickSaveUser(Merovint::Utils::ProgressStatePtr state, uint64_t userId) {
  if (!_backendConnection) {
    state->SetError("No backend connection");
    co_return;
  }
  Network::KickSaveRequest request;
  request.receiverId = userId;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::PaidAnswer>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::KickSaveRequest, Network::PaidAnswer>(child, request);
}

void RoomKickController::UpdateGoldenKickEnabled(bool canGoldenKick) {
  if (_playerStats) _playerStats->profile().canGoldenKick = canGoldenKick;
}

void RoomKickController::OnKicked(const KickKicked& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  if (onPlayerKicked) onPlayerKicked(event);
}

void RoomKickController::OnKickSaved(const KickSaved& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  if (onPlayerKickSaved) onPlayerKickSaved(event);
}

RoomDecorController::~RoomDecorController() {
  if (_registered) BackendConnection::RemoveListener<RoomSetBackground>({this, &RoomDecorController::OnSetBackground});
}

void RoomDecorController::SetupDependencies(BackendConnection* backendConnection, RoomState* roomState) {
  _backendConnection = backendConnection;
  _roomState = roomState;
  if (_registered) return;
  _registered = true;
  BackendConnection::AddEventsListener<RoomSetBackground>({this, &RoomDecorController::OnSetBackground});
}

bool RoomDecorController::IsRoomCorrect(int roomId) const { return _roomState && _roomState->roomId == roomId; }

void RoomDecorController::OnSetBackground(const RoomSetBackground& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  if (onBackgroundChange) onBackgroundChange(event.backgroundId);
  // Background 0 reaches onBackgroundChange only. For instance, 5 with a user calls both
  // callbacks, 0 with the same user just the first.
  if (event.backgroundId != 0 && event.user && onUserBackgroundChange) onUserBackgroundChange(*event.user);
}

}  // namespace Vorl
