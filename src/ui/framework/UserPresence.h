#pragma once
// What the lobby asks of the room's presence check once the player is back from a room: the
// dialog that explains why the player was taken out, when one is due. The presence controller
// answers it; the composition root hands it over in the lobby's collaborator record. The
// why-you-left dialog's parameter is here too, for the dialog and the controller that opens it.

#include "net/records/RoomStateRecords.h"

namespace Vorl {

// Parameters of the why-you-left dialog.
struct RoomInfoParameters {
  bool isVoiceRoom = false;
  RoomPlayTypeEnum roomPlayType = RoomPlayTypeEnum::bottleRoom;
};

}  // namespace Vorl

namespace Vorl::UI {

class IUserPresence {
 public:
  virtual void CheckShowWhyLeaveRoomDialog() = 0;

 protected:
  ~IUserPresence() = default;
};

}  // namespace Vorl::UI
