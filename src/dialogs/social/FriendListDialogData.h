#pragma once
// The list of players a friend dialog or the change-room menu offers, and what a press on one does.
#include <functional>
#include <vector>

#include "net/records/ShortProfile.h"

namespace Vorl {

enum class FriendListType { JoinToFriend = 0, InviteToSpeakerRoom = 1 };

struct FriendListDialogData {
  std::function<void(const ShortProfile&)> onUserPressed;
  FriendListType friendListType = FriendListType::JoinToFriend;
  std::vector<ShortProfile> players;
};

}  // namespace Vorl
