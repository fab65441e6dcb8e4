#pragma once
// The room the player sits in, as the features that run beside the table read it: the player's
// own id and the room's, whether the room is the tutorial's or a party game's, the seated players' profiles, and
// the own profile's changes that the table shows again. The room state answers it.

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorl {

class Profile;

class IRoomPresence {
 public:
  virtual ~IRoomPresence() = default;
  // 0 while the own profile is not loaded.
  virtual uint64_t OwnUserId() const = 0;
  // 0 out of a room.
  virtual int CurrentRoomId() const = 0;
  virtual bool IsTutorialRoom() const = 0;
  // The room is the spy game's.
  virtual bool IsSpyRoom() const = 0;
  // The room plays truth or dare: only there does a chat line answer a truth-or-dare task.
  virtual bool IsToDRoom() const = 0;
  // The own profile changed (a name, a photo): the own seat shows it again.
  virtual void UpdateUserProfile() = 0;
  // The profile of the seated player of that id, whose changes the seat shows; none when no
  // seated player has it.
  virtual std::shared_ptr<Profile> SeatedProfile(uint64_t userId) const = 0;
  // The seats' profiles in the seats' order, none for an empty seat.
  virtual std::vector<std::shared_ptr<Profile>> SeatProfiles() const { return {}; }
  // Subscribes again to the room's game channel, whose snapshot then follows.
  virtual void ReconnectGameChannel() {}
};

}  // namespace Vorl
