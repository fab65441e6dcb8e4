/*
 * Keeps the gift collections as one entry per gender and answers lookups by collection id or by
 * gift id. Both kinds of lookup first pick the gender's entry, then walk its groups in order. The
 * results point into the groups vector, so they hold only while the catalogue lives and that
 * vector is unchanged.
 */
#include "data/config/Collections.h"

#include "core/utils/log/Logg.h"

namespace Vorl::Config {

Collections::Collections(std::vector<std::vector<CollectionGroup>> giftCollections) {
  if (giftCollections.size() < 2)
    Logg::LogError("[Collections] Expected the female and the male collection lists, got " +
                   std::to_string(giftCollections.size()));
  const std::pair<Gender, const char*> genders[] = {{Gender::Female, "Female"}, {Gender::Male, "Male"}};
  // Runs over the genders and not over the lists, so both entries exist whatever came in: one list
  // gives Female its groups and Male none, and a third list is ignored.
  for (size_t i = 0; i < 2; ++i) {
    CollectionGroupsConfig entry;
    entry.name = genders[i].second;
    entry.gender = genders[i].first;
    if (i < giftCollections.size()) entry.groups = std::move(giftCollections[i]);
    // Done before the entry is stored, so lookups see only groups that have been initialized.
    for (auto& group : entry.groups) group.InitializeRequiredCollections();
    groups.push_back(std::move(entry));
  }
}

const CollectionGroupsConfig* Collections::CollectionGroupsByGender(Gender gender) const {
  for (const auto& g : groups)
    if (g.gender == gender) return &g;
  // A default-built catalogue has no entries and ends here for every gender, which is why the
  // lookups below check for null.
  return nullptr;
}

const Collection* Collections::CollectionWithIdAndGender(uint32_t collectionId, Gender gender) const {
  const auto* byGender = CollectionGroupsByGender(gender);
  if (!byGender) return nullptr;
  for (const auto& group : byGender->groups)
    if (const Collection* c = group.CollectionWithId(collectionId)) return c;
  return nullptr;
}

const Collection* Collections::FindCollectionByCollectionId(uint32_t collectionId, Gender gender) const {
  return CollectionWithIdAndGender(collectionId, gender);
}

const Collection* Collections::FindCollectionByGiftId(uint32_t giftId, Gender gender) const {
  const auto* byGender = CollectionGroupsByGender(gender);
  if (!byGender) return nullptr;
  for (const auto& group : byGender->groups)
    for (const auto& c : group.collections)
      for (const auto& slot : c.gifts)
        if (slot.giftId == giftId) return &c;
  return nullptr;
}

}  // namespace Vorl::Config
