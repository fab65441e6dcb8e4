#pragma once
// How a game's own room screen enters, resumes and leaves its room without reaching the room
// feature: the room controller answers it, and the screen hears the room through the transport
// listener it registers here.

#include "core/reactive/ProgressState.h"
#include "data/player/RoomListeners.h"
#include "engine/loop/Routine.h"
#include "net/records/RoomStateRecords.h"

namespace Vorl {

class IRoomEntrance {
 public:
  virtual ~IRoomEntrance() = default;
  // Finds and enters a room of that play type; the state carries the failure.
  virtual engine::Routine EnterGameRoom(Merovint::Utils::ProgressStatePtr state, RoomPlayTypeEnum playType) = 0;
  // Leaves the room; `now` leaves at once rather than at the round's end.
  virtual engine::Routine LeaveGameRoom(Merovint::Utils::ProgressStatePtr state, bool now) = 0;
  // The room shown again: its kept start state is replayed and the game's channel reconnected.
  virtual void ResumeGameRoom() = 0;
  // The room asked of the server again (the app back from the background after a passive exit);
  // the state carries the failure.
  virtual engine::Routine ReloadGameRoom(Merovint::Utils::ProgressStatePtr state) = 0;
  virtual void AddRoomTransportListener(IRoomTransportEvents* listener) = 0;
  virtual void RemoveRoomTransportListener(IRoomTransportEvents* listener) = 0;
};

}  // namespace Vorl
