/*
 * Checks the gift records, the catalogue built from them, gift image addresses, localised group
 * names and the gift suggestions for new players. The Gifts constructor does most of the work: it
 * indexes the list by id and then turns the ids of each group into gifts, logging what it can't
 * use. Image addresses take another path, through the template on the GameConfig component in the
 * scene. Localisation is a separate step that changes group names after construction.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Scene.h"
#include "support/TestSupport.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

class GiftCatalogueTest : public vorltest::EngineTest {
 protected:
  // Creating the component is enough for the address functions to find the template, since they
  // aren't given a configuration. The tests below ignore the returned pointer.
  Vorl::GameConfig* MakeConfig(const std::string& giftTemplate) {
    auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    config->giftUrlTemplate = giftTemplate;
    return config;
  }
};

TEST_F(GiftCatalogueTest, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<Gift>(R"({"giftId":7,"cost":30,"rating":2,"points":5,"isContestGift":true,"isClanGift":true,
      "isRelationshipGift":true,"group":"hats","self_points":3,"clan_points":4,"self_clan_points":2,"lovePoints":9,
      "group_id":6,"freeCount":1})", "gift");
  ExpectRoundTrip<GenderGiftGroupsConfig>(R"({"sex":1,"groups":[{"group":"love","name":"Love","giftIds":[3,1]}]})",
                                          "gender groups");
  ExpectRoundTrip<GiftShopConfig>(R"({"multiGiftPanelEnabled":true,"giftsCount":[1,5,10]})", "gift shop");
  ExpectRoundTrip<GiftsNewbieToPlayerConfig>(R"({"gifts":[4,5],"exp_group":2,"blink_delay":30,"vorl_limit":10})",
                                             "newbie gifts module");

  // With only an id given, the cost, rating and point fields default to 1, but selfClanPoints
  // defaults to 0. A gift that leaves out its cost is therefore not free.
  const auto bare = Read<Gift>(R"({"giftId":1})");
  EXPECT_EQ(bare.cost, 1u);
  EXPECT_EQ(bare.rating, 1u);
  EXPECT_EQ(bare.points, 1u);
  EXPECT_EQ(bare.selfPoints, 1u);
  EXPECT_EQ(bare.clanPoints, 1u);
  EXPECT_EQ(bare.groupId, 1u);
  EXPECT_EQ(bare.selfClanPoints, 0u);
  EXPECT_EQ(bare.group, "common");
  EXPECT_FALSE(configtest::ReadError<Gift>(R"({"giftId":"seven"})").empty()) << "a wrong type is an error";
}

TEST_F(GiftCatalogueTest, HatsMatchTheGroupExactly) {
  // The rows rule out looser matching: "Hats" a comparison that ignores case, "hats2" a prefix
  // match and "myhats" a suffix match.
  const struct {
    const char* group;
    bool hat;
  } rows[] = {{"hats", true}, {"Hats", false}, {"hats2", false}, {"myhats", false}, {"common", false}};
  for (const auto& row : rows) {
    Gift gift;
    gift.group = row.group;
    EXPECT_EQ(gift.isHat(), row.hat) << row.group;
  }
}

TEST_F(GiftCatalogueTest, CatalogueNeverThrowsOnServerData) {
  // Has to exist before the catalogue is built, because the constructor writes the messages
  // checked below.
  vorltest::LogCapture log;
  std::vector<Gift> list(4);
  list[0].giftId = 1;
  list[1].giftId = 2;
  list[1].cost = 20;
  list[2].giftId = 2;  // a duplicate: the first one stays
  list[2].cost = 99;
  list[3].giftId = 0;  // an empty entry
  GenderGiftGroupsConfig female;
  GiftGroup group;
  // Id 42 isn't in the list. It is logged and left out, so the group resolves to gifts 2 and 1,
  // still in the group's order.
  group.giftIds = {2, 42, 1};
  female.groups.push_back(group);
  const Gifts gifts(list, {female});

  // The raw list keeps all four entries, while the index holds two: the repeated id 2 and the
  // entry with id 0 are not added.
  EXPECT_EQ(gifts.list.size(), 4u);
  EXPECT_EQ(gifts.listById.size(), 2u);
  ASSERT_NE(gifts.Find(2), nullptr);
  EXPECT_EQ(gifts.Find(2)->cost, 20u);
  EXPECT_EQ(gifts.Find(42), nullptr);
  EXPECT_TRUE(log.Contains("Duplicate gift id 2"));
  const auto& resolved = gifts.groupsByGender.at(0).groups.at(0).gifts;
  ASSERT_EQ(resolved.size(), 2u);
  EXPECT_EQ(resolved[0].giftId, 2u);
  EXPECT_EQ(resolved[0].cost, 20u) << "a group takes the first gift of a repeated id too";
  EXPECT_EQ(resolved[1].giftId, 1u);
  EXPECT_TRUE(log.Contains("Failed to find gift #42"));

  const Gifts empty({}, {});
  EXPECT_EQ(empty.Find(1), nullptr);
}

// Guards against a lookup that depends on sorted input. The rows hold the same gifts in different
// orders, with repeated ids both next to each other and apart.
TEST_F(GiftCatalogueTest, AListInAnyIdOrderGivesTheSameCatalogueAndGroups) {
  struct Row {
    const char* name;
    std::vector<std::pair<uint32_t, uint32_t>> idAndCost;  // in list order
  };
  // The first entry of an id costs ten times the id and a repeat costs 99, so a 99 in any result
  // means that a later duplicate won.
  const std::vector<Row> rows = {
      {"ascending", {{1, 10}, {2, 20}, {3, 30}, {3, 99}}},
      {"descending", {{3, 30}, {2, 20}, {3, 99}, {1, 10}}},
      {"shuffled", {{2, 20}, {3, 30}, {1, 10}, {2, 99}, {3, 99}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Gift> list;
    for (auto [id, cost] : row.idAndCost) {
      list.emplace_back();
      list.back().giftId = id;
      list.back().cost = cost;
    }
    GenderGiftGroupsConfig male;
    male.gender = Vorl::Gender::Male;
    GiftGroup group;
    // Id 3 is listed twice and 7 is unknown. A repeat within a group is kept and the unknown id is
    // dropped, so five ids become the four gifts 3, 1, 2, 3.
    group.giftIds = {3, 1, 7, 2, 3};
    male.groups.push_back(group);
    const Gifts gifts(list, {male});

    ASSERT_EQ(gifts.listById.size(), 3u);
    for (uint32_t id : {1u, 2u, 3u}) {
      ASSERT_NE(gifts.Find(id), nullptr) << id;
      EXPECT_EQ(gifts.Find(id)->cost, id * 10) << "the first gift of an id wins";
    }
    std::vector<std::pair<uint32_t, uint32_t>> resolved;
    // Flattened to id and cost pairs, so one comparison covers the order, the count and which
    // duplicate was taken.
    for (const Gift& gift : gifts.groupsByGender.at(0).groups.at(0).gifts) resolved.emplace_back(gift.giftId, gift.cost);
    EXPECT_EQ(resolved, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 30}, {1, 10}, {2, 20}, {3, 30}}))
        << "the group's order, the first gift of each id, the unknown id left out";
  }
}

TEST_F(GiftCatalogueTest, ImageAddressesFillEveryPlaceholder) {
  Gift gift;
  gift.giftId = 42;
  EXPECT_EQ(gift.GetUrl(), "") << "no configuration";
  MakeConfig("https://cdn/{giftId}/{giftId}.png");
  EXPECT_EQ(gift.GetUrl(), "https://cdn/42/42.png");
  EXPECT_EQ(Gifts::GetGiftImageUrl("x"), "https://cdn/x/x.png");
  // Drops the first configuration, so the component made next is the one the lookup finds. The
  // gift is a plain record and stays usable across the reset.
  engine::Engine::ResetForTests();
  MakeConfig("https://cdn/static.png");
  // A template without a placeholder comes back unchanged.
  EXPECT_EQ(gift.GetUrl(), "https://cdn/static.png");
}

TEST_F(GiftCatalogueTest, GroupNamesTakeTheirLocalisedTexts) {
  // Loading merges into the existing table, so a text left by another test could rename the "fun"
  // group; starting with a new table prevents that. The last line does the same for the tests that
  // follow.
  Vorl::LocalizationData::SetInstance(nullptr);
  Vorl::LocalizationData::instance().LoadStrings({{"love", "Liebe"}});
  GenderGiftGroupsConfig male;
  male.gender = Vorl::Gender::Male;
  GiftGroup love, fun;
  love.group = "love";
  love.name = "Love";
  fun.group = "fun";
  fun.name = "Fun";
  male.groups = {love, fun};
  Gifts gifts({}, {male});
  // Changes the names in place, which is why this catalogue isn't const. "love" has a text and
  // becomes "Liebe"; "fun" has none and keeps its name.
  gifts.InjectGroupLocalizationsData();
  EXPECT_EQ(gifts.groupsByGender[0].groups[0].name, "Liebe");
  EXPECT_EQ(gifts.groupsByGender[0].groups[1].name, "Fun");
  Vorl::LocalizationData::SetInstance(nullptr);
}

TEST_F(GiftCatalogueTest, NewbieSuggestionsBySenderAndReceiver) {
  // The outer index is the sender and the inner one the receiver, with female at 0 and male at 1.
  // Male to female is therefore [1][0], which is 3, and female to male is [0][1], which is 2.
  const auto data = NewbieGiftsData::FromLists({{{1}, {2}}, {{3}, {4}}});
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fromMale.toFemale, std::vector<uint32_t>{3});
  EXPECT_EQ(data->fromFemale.toMale, std::vector<uint32_t>{2});
  EXPECT_FALSE(NewbieGiftsData::FromLists({}));
  // Just the list at [0][0] is given. The missing positions read as empty lists, whereas no lists
  // at all gives a null result above.
  const auto shortList = NewbieGiftsData::FromLists({{{1}}});
  EXPECT_TRUE(shortList->fromFemale.toMale.empty());
  EXPECT_TRUE(shortList->fromMale.toFemale.empty());
}

}  // namespace
