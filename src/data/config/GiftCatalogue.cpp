// Gift addresses, the gift groups' gifts and the newbie gift lists.
#include "net/records/GiftCatalogueRecords.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfigAccess.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

std::string Gift::GetUrl(uint32_t giftId) {
  const std::string url = Current::giftUrlTemplate();
  if (url.empty()) return {};
  return FillTemplate(url, "{giftId}", std::to_string(giftId));
}

GiftGroup::GiftIndex GiftGroup::IndexOf(const std::vector<Gift>& all) {
  GiftIndex index;
  index.reserve(all.size());
  for (const Gift& gift : all) index.emplace_back(gift.giftId, &gift);
  const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
  // Stable: of the gifts sharing an id, the first in the list stays first. The list usually comes
  // in id order already, and then needs no sorting (it was a fifth of building the catalogue).
  if (!std::is_sorted(index.begin(), index.end(), byId)) std::stable_sort(index.begin(), index.end(), byId);
  index.erase(std::unique(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              index.end());
  return index;
}

void GiftGroup::InitializeGifts(const std::vector<Gift>& all) { InitializeGifts(IndexOf(all)); }

void GiftGroup::InitializeGifts(const GiftIndex& all) {
  gifts.clear();
  gifts.reserve(giftIds.size());
  for (uint32_t id : giftIds) {
    auto found = std::lower_bound(all.begin(), all.end(), id, [](const auto& entry, uint32_t key) { return entry.first < key; });
    if (found == all.end() || found->first != id) {
      Logg::LogError("Failed to find gift #" + std::to_string(id));
      continue;
    }
    gifts.push_back(*found->second);
  }
}

std::shared_ptr<NewbieGiftsData> NewbieGiftsData::FromLists(const std::vector<std::vector<std::vector<uint32_t>>>& lists) {
  if (lists.empty()) return nullptr;
  auto from = [&](size_t sender) {
    if (sender >= lists.size()) return NewbieGiftFrom{};
    const auto& byReceiver = lists[sender];
    return NewbieGiftFrom(byReceiver.size() > 0 ? byReceiver[0] : std::vector<uint32_t>{},
                          byReceiver.size() > 1 ? byReceiver[1] : std::vector<uint32_t>{});
  };
  return std::make_shared<NewbieGiftsData>(from(0), from(1));
}

}  // namespace Vorl::Config
