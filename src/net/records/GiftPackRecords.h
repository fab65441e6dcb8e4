#pragma once
// Gifts grouped by kind: received packs, packs sent with a private message, packs with a good.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// So many of one gift.
struct GiftPack {
  uint32_t count = 0;
  uint32_t giftId = 0;
  bool isNoviceFreeGift = false;
};
VORL_RECORD(GiftPack, VORL_FIELD(count), VORL_FIELD(giftId), VORL_FIELD(isNoviceFreeGift))

// A gift pack sent with a private message, with its sender.
struct PersonalMessageGiftPack : GiftPack {
  std::shared_ptr<ShortProfile> user;

  PersonalMessageGiftPack() = default;
  PersonalMessageGiftPack(std::shared_ptr<ShortProfile> sender, const GiftPack& pack)
      : GiftPack(pack), user(std::move(sender)) {}
};
VORL_RECORD_DERIVED(PersonalMessageGiftPack, GiftPack, VORL_FIELD(user))

// A gift pack that also carries a good.
struct GiftGoodsPack : GiftPack {
  std::shared_ptr<ExpiredGood> goods;
};
VORL_RECORD_DERIVED(GiftGoodsPack, GiftPack, VORL_FIELD(goods))

// The gifts one receiver got in a multiple-gift event.
struct GiftReceiver {
  uint64_t receiverId = 0;
  std::vector<GiftGoodsPack> gifts;
};
VORL_RECORD(GiftReceiver, VORL_FIELD(receiverId), VORL_FIELD(gifts))

}  // namespace Vorl
