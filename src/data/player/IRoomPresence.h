#pragma once
// The room the player sits in, as the features that run beside the table read it: the player's
// own id and the room's, whether the room is the tutorial's, and the own profile's changes that
// the table shows again. The room state answers it.

#include <cstdint>

namespace Vorl {

class IRoomPresence {
 public:
  virtual ~IRoomPresence() = default;
  // 0 while the own profile is not loaded.
  virtual uint64_t OwnUserId() const = 0;
  // 0 out of a room.
  virtual int CurrentRoomId() const = 0;
  virtual bool IsTutorialRoom() const = 0;
  // The own profile changed (a name, a photo): the own seat shows it again.
  virtual void UpdateUserProfile() = 0;
};

}  // namespace Vorl
