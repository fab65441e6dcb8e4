#pragma once
// The record the room creation and the owner's edit panels hand on to the controller.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vorl {

// What the creation and the owner's edit panels hand on: `roomId` 0 creates a room.
struct CreateEditSpeakersRoomData {
  CreateEditSpeakersRoomData() = default;
  CreateEditSpeakersRoomData(std::string title, std::string description, std::string iconUrl, std::vector<int32_t> hashTags,
                             int32_t roomId)
      : roomId(roomId), title(std::move(title)), description(std::move(description)), iconUrl(std::move(iconUrl)),
        hashTags(std::move(hashTags)) {}
  int32_t roomId = 0;
  std::string title;
  std::string description;
  std::string iconUrl;
  std::vector<int32_t> hashTags;
};

}  // namespace Vorl
