#pragma once
// A shop the room screen opens once it is shown (a task's go-to target asks for it).
#include <cstdint>
#include <string>
#include <vector>

namespace Vorl::Room {

struct RoomShopSettings {
  // The shop's category, or the collection kind when `openCollection`.
  std::string targetUi;
  bool openCollection = false;
  // The collection shop is for the player's own seat (else for the first other seated player).
  bool isSelf = false;
  std::vector<int32_t> giftList;
};

}  // namespace Vorl::Room
