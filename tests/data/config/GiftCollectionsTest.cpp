/*
 * Checks the gift collection records, the catalogue that sorts them by gender, and the choice of
 * the next gift a player should send. The catalogue takes one list of groups per gender, names the
 * two entries and resolves required collections while it is being constructed. Lookups then walk
 * the groups of one gender in order. The gift choice needs no catalogue: it compares the slots of
 * a collection with the progress stored in a profile.
 */
#include <gtest/gtest.h>

#include "data/config/Collections.h"
#include "net/records/Profile.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

// Reads the group list of one gender; the catalogue constructor takes a vector of these, female
// first and male second.
std::vector<CollectionGroup> Groups(const std::string& json) {
  return Read<std::vector<CollectionGroup>>(json);
}

TEST(GiftCollections, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<CollectionGroup>(R"({"group_id":3,"name":"Spring","collections":[{"collection_id":9,"name":"Roses",
      "enable":false,"blocked":true,"require_ids":[8],"max_level":5,"reward":null,
      "gifts":[{"gift_id":4,"count":2,"cost":15,"points":20}]}]})", "group");
  ExpectRoundTrip<CollectionFrame>(R"({"id":2,"level":3})", "frame");
  // The defaults matter when the server leaves keys out: a collection is enabled, not blocked and
  // goes up to level 15, and a gift slot has cost 10 and points 10.
  const auto bare = Read<Collection>(R"({"collection_id":1,"gifts":[{"gift_id":4}]})");
  EXPECT_TRUE(bare.enable);
  EXPECT_FALSE(bare.blocked);
  EXPECT_EQ(bare.maxLevel, 15);
  EXPECT_EQ(bare.gifts.at(0).cost, 10);
  EXPECT_EQ(bare.gifts.at(0).points, 10);
}

TEST(GiftCollections, CatalogueByGenderAndLookups) {
  vorltest::LogCapture log;
  // Collection 5 appears three times: in female group 1 without a name, in female group 2 as
  // "second" and in the male list as "male". The name therefore shows which of them a lookup
  // returned.
  const Collections catalogue({Groups(R"([{"group_id":1,"collections":[{"collection_id":5,"gifts":[{"gift_id":40}]},
                                          {"collection_id":6,"require_ids":[5,7],"gifts":[{"gift_id":41}]}]},
                                         {"group_id":2,"collections":[{"collection_id":7,"name":"later"},
                                          {"collection_id":5,"name":"second","gifts":[{"gift_id":42}]}]}])"),
                               Groups(R"([{"group_id":3,"collections":[{"collection_id":5,"name":"male"}]}])")});
  ASSERT_EQ(catalogue.groups.size(), 2u);
  EXPECT_EQ(catalogue.groups[0].name, "Female");
  EXPECT_EQ(catalogue.groups[1].name, "Male");
  // Just the two genders have a list. Other values of the enum give null and not a merged result.
  EXPECT_EQ(catalogue.CollectionGroupsByGender(Vorl::Gender::Both), nullptr);
  EXPECT_EQ(catalogue.CollectionWithIdAndGender(5, Vorl::Gender::Bot), nullptr);

  const Collection* five = catalogue.FindCollectionByCollectionId(5, Vorl::Gender::Female);
  ASSERT_NE(five, nullptr);
  EXPECT_TRUE(five->name.empty()) << "the earlier group wins";
  EXPECT_EQ(catalogue.CollectionWithIdAndGender(5, Vorl::Gender::Male)->name, "male");
  // The search by gift can reach a collection that the search by id hides: gift 42 leads to
  // "second", although id 5 answers with the entry in group 1. The male list has no such gift, so
  // the same search there gives null.
  EXPECT_EQ(catalogue.FindCollectionByGiftId(42, Vorl::Gender::Female)->name, "second");
  EXPECT_EQ(catalogue.FindCollectionByGiftId(42, Vorl::Gender::Male), nullptr);

  // Required collections resolve within their own group only.
  const Collection* six = catalogue.CollectionWithIdAndGender(6, Vorl::Gender::Female);
  // Collection 6 requires 5 and 7. Collection 7 does exist, but in group 2, so it is logged and
  // left out, and one required collection remains.
  ASSERT_EQ(six->requiredCollections.size(), 1u);
  EXPECT_EQ(six->requiredCollections[0].collectionId, 5u);
  EXPECT_TRUE(log.Contains("Failed to resolve required collection with id:7"));
}

TEST(GiftCollections, MissingGenderListsDoNotStopTheLoad) {
  vorltest::LogCapture log;
  const Collections catalogue({Groups(R"([{"group_id":1}])")});
  // Both gender entries are created even when one list was supplied, so index 1 is valid and
  // simply has no groups.
  ASSERT_EQ(catalogue.groups.size(), 2u);
  EXPECT_TRUE(catalogue.groups[1].groups.empty());
  EXPECT_TRUE(log.Contains("[Collections] Expected the female and the male collection lists"));
}

TEST(GiftCollections, NextGiftToSend) {
  // Slot 1 needs four of gift 1 and slot 2 needs one of gift 2. The rows below move the progress
  // through these numbers.
  const auto collection = Read<Collection>(R"({"collection_id":3,"gifts":[{"gift_id":1,"count":4},{"gift_id":2,"count":1}]})");
  using Have = std::vector<std::pair<uint32_t, int32_t>>;
  // The answer is the first slot whose count isn't reached: 2 of 4 stays at gift 1, and 4 of 4
  // moves on to gift 2. When all slots are full the answer goes back to the first slot and not to
  // null. In the first row the progress has id 9 while the collection has id 3, so it doesn't
  // count.
  const struct {
    const char* name;
    uint32_t collectionId;
    Have gifts;
    uint32_t expected;
  } rows[] = {
      {"no record of the collection", 9, {}, 1},
      {"a record without gifts", 3, {}, 1},
      {"half of the first slot", 3, {{1, 2}}, 1},
      {"first complete, second not started", 3, {{1, 4}}, 2},
      {"all complete", 3, {{1, 4}, {2, 1}}, 1},
  };
  for (const auto& row : rows) {
    Vorl::Profile profile;
    Vorl::Collection progress;
    progress.id = row.collectionId;
    for (const auto& [giftId, count] : row.gifts) {
      Vorl::CollectionGift have;
      have.id = giftId;
      have.count = count;
      progress.gifts.push_back(have);
    }
    profile.collections.push_back(progress);
    const CollectionGift* slot = collection.GetGift(profile);
    // Asserted before the dereference, because a collection without slots answers null, as the
    // last check shows.
    ASSERT_NE(slot, nullptr) << row.name;
    EXPECT_EQ(slot->giftId, row.expected) << row.name;
  }
  EXPECT_EQ(Collection{}.GetGift(Vorl::Profile{}), nullptr) << "no slots, no answer";
}

}  // namespace
