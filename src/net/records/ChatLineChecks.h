#pragma once
// What the chats check of a line before they show it.

#include "net/records/ChatLineRecords.h"

namespace Vorl {

// A picture line ("ChatImageMessage", "ChatMeImageMessage") without the address of its preview,
// which no chat can show.
bool IsImageLineWithoutPreview(const ChatMessageData& message);

}  // namespace Vorl
