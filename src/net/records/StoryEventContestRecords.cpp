#include "net/records/StoryEventContestRecords.h"

#include <limits>

namespace Vorl::Network {

std::optional<RemoveRoomChatMessageRequest> RemoveRoomChatMessageRequest::Create(std::string text, uint64_t authorId,
                                                                                std::string* error) {
  if (authorId > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    if (error) *error = "User id " + std::to_string(authorId) + " is too large for a chat line removal";
    return std::nullopt;
  }
  RemoveRoomChatMessageRequest request;
  request.text = std::move(text);
  request.userId = static_cast<int32_t>(authorId);
  return request;
}

}  // namespace Vorl::Network
