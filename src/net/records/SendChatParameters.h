#pragma once
// What a chat view asks to send: the room's chat and the truth-or-dare answer in it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/backend/ServerRecords.h"

namespace Vorl {

// What the chat view asks to send.
struct SendChatParameters {
  std::string message;
  // The replied line's kind; not sent.
  std::string messageType;
  std::string replyId;
  int stickerId = 0;
  uint64_t repliedUserId = 0;
  std::vector<uint64_t> receivers;
  // The picture to upload, or none.
  std::shared_ptr<Network::FileVorl> image;
};

}  // namespace Vorl
