/*
 * Kicks arrive from the room state as seat numbers, and the seat copy, kept current by the
 * transport events, turns those numbers into players. Both subscriptions are made in the
 * constructor and dropped together in Dispose.
 */
#include "room/screen/RoomDialogsController.h"

#include "room/game/Player.h"
#include "room/game/RoomState.h"

namespace Vorl::Room {

RoomDialogsController::RoomDialogsController(RoomState* roomState, PlayerStats* playerStats, ShowKickedDialog showKickedDialog)
    : _playerStats(playerStats), _showKickedDialog(std::move(showKickedDialog)) {
  // Without a room state nothing is registered, and Dispose then has nothing to undo.
  if (!roomState) return;
  _roomState = roomState->weak<RoomState>();
  _roomState->AddKickEventsDelegate(this);
  _roomState->AddTransportEventsDelegate(this);
  _registered = true;
}

RoomDialogsController::~RoomDialogsController() { Dispose(); }

void RoomDialogsController::Dispose() {
  // The flag makes an explicit Dispose followed by the destructor remove the delegates once.
  if (!_registered) return;
  _registered = false;
  RoomState* room = _roomState.get();
  if (!room) return;
  room->RemoveKickEventsDelegate(this);
  room->RemoveTransportEventsDelegate(this);
}

void RoomDialogsController::OnUserKick(int senderId, int receiverId, bool isGoldenKick) {
  // Both numbers are seat positions.
  if (!Holds(_players.At(receiverId), SignedInUserId(_playerStats))) return;
  const std::shared_ptr<Player> sender = _players.At(senderId);
  if (_showKickedDialog) _showKickedDialog(sender ? sender->profile : nullptr, isGoldenKick);
}

}  // namespace Vorl::Room
