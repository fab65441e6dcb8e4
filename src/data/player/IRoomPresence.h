#pragma once
// The room the player sits in, as the features that run beside the table read it: the player's
// own id and the room's.

#include <cstdint>

namespace Vorl {

class IRoomPresence {
 public:
  virtual ~IRoomPresence() = default;
  // 0 while the own profile is not loaded.
  virtual uint64_t OwnUserId() const = 0;
  // 0 out of a room.
  virtual int CurrentRoomId() const = 0;
};

}  // namespace Vorl
