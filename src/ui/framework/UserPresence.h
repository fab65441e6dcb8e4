#pragma once
// What the lobby asks of the room's presence check once the player is back from a room: the
// dialog that explains why the player was taken out, when one is due. The presence controller
// answers it; the composition root hands it over in the lobby's collaborator record.

namespace Vorl::UI {

class IUserPresence {
 public:
  virtual void CheckShowWhyLeaveRoomDialog() = 0;

 protected:
  ~IUserPresence() = default;
};

}  // namespace Vorl::UI
