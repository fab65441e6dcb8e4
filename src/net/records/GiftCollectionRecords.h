#pragma once
// The catalogue of gift collections: sets of gifts a player completes by receiving each a number
// of times.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/backend/RoomStatus.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {
class Profile;
}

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
  // The required ids resolved within the same group; never on the wire.
  std::vector<Collection> requiredCollections;

  // Fills `requiredCollections` from `all` (the group's collections); an id without a collection
  // is logged and skipped.
  void ResolveRequiredCollections(const std::vector<Collection>& all);
  // The slot whose gift should be sent next to the profile's owner: the first slot the owner has
  // not completed, else the first slot; none for a collection without slots.
  const CollectionGift* GetGift(const Profile& profile) const;
};
VORL_RECORD(Collection, VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(name), VORL_FIELD(enable),
            VORL_FIELD(blocked), VORL_FIELD_AS(requiredCollectionsIds, "require_ids"),
            VORL_FIELD_AS(maxLevel, "max_level"), VORL_FIELD(reward), VORL_FIELD(gifts))

struct CollectionGroup : IShopGroup {
  uint32_t groupId = 0;
  std::string name;
  std::vector<Collection> collections;

  const std::string& GetName() const override { return name; }
  // The group's first collection with that id, or none.
  const Collection* CollectionWithId(uint32_t collectionId) const;
  void InitializeRequiredCollections();
};
VORL_RECORD(CollectionGroup, VORL_FIELD_AS(groupId, "group_id"), VORL_FIELD(name), VORL_FIELD(collections))

// The collection groups of one gender; built by the catalogue.
struct CollectionGroupsConfig : IShopGroupConfig<CollectionGroup> {
  // The gender's name, "Female" or "Male".
  std::string name;
  Gender gender = Gender::Female;
  std::vector<CollectionGroup> groups;

  Gender GetGender() const override { return gender; }
  const std::vector<CollectionGroup>& GetGroups() const override { return groups; }
};

// A record shape that no feature reads.
struct CollectionFrame {
  uint32_t id = 0;
  uint32_t level = 0;
};
VORL_RECORD(CollectionFrame, VORL_FIELD(id), VORL_FIELD(level))

}  // namespace Vorl::Config
