#pragma once
// The catalogue of gift collections: sets of gifts a player completes by receiving each a number
// of times.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/GoodsRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// One gift slot of a collection.
struct CollectionGift {
  uint32_t giftId = 0;
  // How many of this gift complete the slot.
  int32_t count = 0;
  int32_t cost = 10;
  int32_t points = 10;
};
VORL_RECORD(CollectionGift, VORL_FIELD_AS(giftId, "gift_id"), VORL_FIELD(count), VORL_FIELD(cost), VORL_FIELD(points))

struct Collection {
  uint32_t collectionId = 0;
  std::string name;
  bool enable = true;
  bool blocked = false;
  // Collections that must be completed first.
  std::vector<int32_t> requiredCollectionsIds;
  int32_t maxLevel = 15;
  std::shared_ptr<EstimatedGood> reward;
  std::vector<CollectionGift> gifts;
};
VORL_RECORD(Collection, VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(name), VORL_FIELD(enable),
            VORL_FIELD(blocked), VORL_FIELD_AS(requiredCollectionsIds, "require_ids"),
            VORL_FIELD_AS(maxLevel, "max_level"), VORL_FIELD(reward), VORL_FIELD(gifts))

struct CollectionGroup {
  uint32_t groupId = 0;
  std::string name;
  std::vector<Collection> collections;
};
VORL_RECORD(CollectionGroup, VORL_FIELD_AS(groupId, "group_id"), VORL_FIELD(name), VORL_FIELD(collections))

}  // namespace Vorl::Config
