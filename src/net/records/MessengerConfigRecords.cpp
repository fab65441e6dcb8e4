/*
 * Implements the mapping of the messenger settings and the ordering of message stickers.
 */
#include "net/records/MessengerConfigRecords.h"

#include "core/mapping/RecordImpl.h"
#include <algorithm>

namespace Vorl::Config {

VORL_RECORD_IMPL(ChatStackConfig, ChatCustomAutoScrollConfig, ChatQuizConfig, ChatAdminMessagesConfig, MessageStickerPack,
                 MessageSticker, EmojiConfig, MessageStickersConfig, UserCooldownData, ShakeConfig, DialogLockedConfig,
                 MessengerConfig, ChatImageConfig)

void MessageStickersConfig::SortStickers() {
  // Available stickers come first, then lower ids: 5 (available), 2 (unavailable), 3 (available)
  // become 3, 5, 2. Stickers equal in both keep their order.
  std::stable_sort(stickers.begin(), stickers.end(), [](const MessageSticker& a, const MessageSticker& b) {
    if (a.isAvailable != b.isAvailable) return a.isAvailable;
    return a.id < b.id;
  });
}

}  // namespace Vorl::Config
