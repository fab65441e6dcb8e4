/*
 * Resolves required collection ids into copies of sibling collections and picks the next gift by
 * comparing slots with a profile's progress. Resolving has to run after the group's collections
 * are filled, and again if they change, since the copies do not follow later edits.
 */
#include "net/records/GiftCollectionRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "net/records/Profile.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(CollectionGift, Collection, CollectionGroup, CollectionFrame)

void Collection::ResolveRequiredCollections(const std::vector<Collection>& all) {
  // Starting empty keeps a repeated call from adding duplicates.
  requiredCollections.clear();
  for (int32_t id : requiredCollectionsIds) {
    const Collection* found = nullptr;
    // Both ids are compared as 64-bit values, so a required id of -1 cannot match collection
    // 4294967295.
    for (const Collection& c : all)
      if (static_cast<int64_t>(c.collectionId) == id) {
        found = &c;
        break;
      }
    if (!found) {
      Logg::LogError("Failed to resolve required collection with id:" + std::to_string(id));
      continue;
    }
    // A copy without its own requirements: collections may require each other in a cycle.
    Collection copy = *found;
    copy.requiredCollections.clear();
    requiredCollections.push_back(std::move(copy));
  }
}

// The result points into `gifts` and is valid only while that list is unchanged.
const CollectionGift* Collection::GetGift(const Profile& profile) const {
  if (gifts.empty()) return nullptr;
  const Vorl::Collection* progress = nullptr;
  for (const auto& c : profile.collections)
    if (c.id == collectionId) {
      progress = &c;
      break;
    }
  if (!progress || progress->gifts.empty()) return &gifts.front();
  for (const CollectionGift& slot : gifts) {
    const Vorl::CollectionGift* have = nullptr;
    for (const auto& g : progress->gifts)
      if (g.id == slot.giftId) {
        have = &g;
        break;
      }
    // With slots needing 3 and 5 and the owner holding 3 and 2, the second slot is returned.
    if (!have || have->count < slot.count) return &slot;
  }
  return &gifts.front();
}

const Collection* CollectionGroup::CollectionWithId(uint32_t collectionId) const {
  for (const Collection& c : collections)
    if (c.collectionId == collectionId) return &c;
  return nullptr;
}

void CollectionGroup::InitializeRequiredCollections() {
  for (Collection& c : collections) c.ResolveRequiredCollections(collections);
}

}  // namespace Vorl::Config
