#pragma once
// The catalogue of gift collections by gender, built by the options load.

#include <cstdint>
#include <vector>

#include "net/records/GiftCollectionRecords.h"

namespace Vorl::Config {

class Collections {
 public:
  // The options' "giftCollections": the female groups, then the male groups. A missing list is
  // logged and gives that gender no groups; the build never stops the options load.
  explicit Collections(std::vector<std::vector<CollectionGroup>> giftCollections);
  Collections() = default;

  // Exactly two entries: "Female" first, "Male" second.
  std::vector<CollectionGroupsConfig> groups;

  // The groups of that gender; none for any gender but Female and Male.
  const CollectionGroupsConfig* CollectionGroupsByGender(Gender gender) const;
  // The first collection with that id in the gender's groups, group by group.
  const Collection* CollectionWithIdAndGender(uint32_t collectionId, Gender gender) const;
  const Collection* FindCollectionByCollectionId(uint32_t collectionId, Gender gender) const;
  // The first collection that has a slot for the gift.
  const Collection* FindCollectionByGiftId(uint32_t giftId, Gender gender) const;
};

}  // namespace Vorl::Config
