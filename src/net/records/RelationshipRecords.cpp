/*
 * Supplies the mapping code of the relationship records and the ring lookups, which scan the rings
 * vector from the front.
 */
#include "net/records/RelationshipRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(LoveHouseShortConfig, LoveHouseConfig, WeddingsTopElementData, WeddingsTopData, FlirtationConfig,
                 RelationshipProfileData, WeddingRing, WeddingRingsConfig, LoveHouseLevel, LoveHouseInfo, MarriageInfo,
                 FlirtationInfo, RelationshipConfig)

void WeddingRingsConfig::SetRingOwn(int32_t ringId, bool owned) {
  for (auto& ring : rings)
    if (ring.id == ringId) {
      ring.isOwned = owned;
      return;
    }
}

const WeddingRing* WeddingRingsConfig::GetBestRing() const {
  const WeddingRing* best = nullptr;
  uint64_t bestCost = 0;
  for (const auto& ring : rings) {
    // A ring without a cost counts as 0, so it can win only if no ring costs more.
    const uint64_t cost = ring.cost ? ring.cost->count : 0;
    // With counts 5, 9, 9 the second 9 replaces the first.
    if (!best || cost >= bestCost) {
      best = &ring;
      bestCost = cost;
    }
  }
  return best;
}

const WeddingRing* WeddingRingsConfig::GetRingById(int32_t id) const {
  for (const auto& ring : rings)
    if (ring.id == id) return &ring;
  return nullptr;
}

}  // namespace Vorl::Config
