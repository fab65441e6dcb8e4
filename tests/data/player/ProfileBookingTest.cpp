// Gifts, collections and cups booked on a profile, and their undo.
#include <gtest/gtest.h>

#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/PlayerTestConfig.h"
#include "support/TestSupport.h"

using namespace Vorl;
using namespace playertest;

namespace {

// Keeps the list order, so comparing the result with a literal checks the places of the packs as
// well as their counts.
std::vector<std::pair<uint32_t, uint32_t>> Packs(const Profile& p) {
  std::vector<std::pair<uint32_t, uint32_t>> out;
  for (const auto& pack : p.giftPacks) out.emplace_back(pack.giftId, pack.count);
  return out;
}

Profile WithPacks(std::vector<std::pair<uint32_t, uint32_t>> packs) {
  Profile p;
  p.userId = 10;
  // GiftPack takes the count first, while the pairs in these tests put the gift id first.
  for (auto [id, count] : packs) p.giftPacks.push_back(GiftPack{count, id, false});
  return p;
}

// One row of the order test. The pairs are {gift id, count}; before has to be sorted by count
// already, and after is the exact order expected right after the gifts are added.
struct PackCase {
  const char* name;
  std::vector<std::pair<uint32_t, uint32_t>> before;
  uint32_t giftId;
  int32_t amount;
  std::vector<std::pair<uint32_t, uint32_t>> after;
};

class GiftPackOrder : public ::testing::TestWithParam<PackCase> {};

TEST_P(GiftPackOrder, PacksStayOrderedByCountLargestFirstAndUndoRestoresThem) {
  ScopedConfig config;
  const PackCase& c = GetParam();
  Profile p = WithPacks(c.before);
  auto undo = p.AddGifts(TestConfig::MakeGift(c.giftId, 1), c.amount, 5, nullptr);
  EXPECT_EQ(Packs(p), c.after);
  undo.ApplyRevert();
  auto restored = c.before;
  // A pack that only moved comes back with its old count; its place follows the counts.
  std::stable_sort(restored.begin(), restored.end(), [](auto& a, auto& b) { return a.second > b.second; });
  // Both sides are sorted by count before they are compared, so the undo is held to the right
  // packs and counts, not to exact places. In the grown-pack case gift 2 has to drop from 7 back
  // to 3.
  auto actual = Packs(p);
  std::stable_sort(actual.begin(), actual.end(), [](auto& a, auto& b) { return a.second > b.second; });
  EXPECT_EQ(actual, restored);
}

// The new or grown pack goes before the first pack whose count is no larger. A count of 4 lands
// behind 5 and ahead of 3; 3 + 4 = 7 passes both 5 and 4; 2 goes to the end; 4 against an equal 4
// goes in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, GiftPackOrder,
    ::testing::Values(PackCase{"NewPackBetween", {{1, 5}, {2, 3}}, 3, 4, {{1, 5}, {3, 4}, {2, 3}}},
                      PackCase{"GrownPackMovesToTheFront", {{1, 5}, {3, 4}, {2, 3}}, 2, 4, {{2, 7}, {1, 5}, {3, 4}}},
                      PackCase{"SmallNewPackAppended", {{2, 7}, {1, 5}, {3, 4}}, 9, 2, {{2, 7}, {1, 5}, {3, 4}, {9, 2}}},
                      PackCase{"EqualCountGoesFirst", {{1, 4}}, 2, 4, {{2, 4}, {1, 4}}},
                      PackCase{"IntoEmptyList", {}, 4, 1, {{4, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

class ProfileBooking : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The values differ so that a result shows which factor was used. Five gifts of 3 points give
    // 5 x 3 x 2 = 30 for a league gift, 5 x 3 x 3 = 45 for a contest gift, and 15 with the self
    // factor of 1.
    config->coefficients = GiftPointsCoefficients{2, 1, 3, 1};
  }
  ScopedConfig config;
};

TEST_F(ProfileBooking, GiftPointsByKindAndTheirUndo) {
  struct Case {
    const char* name;
    bool contest, clan;
    uint64_t tour, points, contestPoints;
  } cases[] = {{"League", false, false, 30, 30, 0}, {"Contest", true, false, 0, 0, 45}, {"Clan", false, true, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Profile p;
    p.userId = 10;
    // Starting from 1 shows that the undo subtracts what was booked: a plain reset would end on 0.
    p.tourPoints.Replace(1);
    auto undo = p.AddGifts(TestConfig::MakeGift(7, 3, c.contest, c.clan), 5, 99, nullptr);
    EXPECT_EQ(p.tourPoints.value(), 1 + c.tour);
    EXPECT_EQ(p.points, c.points);
    EXPECT_EQ(p.contestPoints.value(), c.contestPoints);
    // A clan gift earns no points here but is still counted and listed. The counter grows by the
    // amount, 5, while one call adds a single gift record.
    EXPECT_EQ(p.giftsCount, 5u);
    ASSERT_EQ(p.gifts.size(), 1u);
    EXPECT_EQ(p.gifts[0].receiverId, 10u);
    EXPECT_EQ(p.gifts[0].senderId, 99u);
    undo.ApplyRevert();
    EXPECT_EQ(p.tourPoints.value(), 1u);
    EXPECT_EQ(p.points, 0u);
    EXPECT_EQ(p.contestPoints.value(), 0u);
    EXPECT_EQ(p.giftsCount, 0u);
    EXPECT_TRUE(p.gifts.empty());
    EXPECT_TRUE(p.giftPacks.empty());
  }
}

TEST_F(ProfileBooking, OwnGiftToAnotherCreditsBothAndASelfGiftUsesTheSelfFactorOnce) {
  auto* boot = engine::SceneObject::Create("Stats");
  auto* stats = boot->MakeComponent<PlayerStats>();
  stats->profile().userId = 1;
  Profile other;
  other.userId = 2;
  // The last argument is the sender's own profile, which is credited along with the receiver: 5 x
  // 3 x 2 = 30 on both sides.
  other.AddGifts(TestConfig::MakeGift(7, 3), 5, 1, &stats->profile());
  EXPECT_EQ(other.points, 30u);
  EXPECT_EQ(stats->profile().points, 30u);
  EXPECT_EQ(stats->profile().tourPoints.value(), 30u);

  // Receiver and own profile are now the same object. One credit of 5 x 3 x 1 makes 30 + 15 = 45;
  // crediting both roles would give 60.
  stats->profile().AddGifts(TestConfig::MakeGift(7, 3), 5, 1, &stats->profile());
  EXPECT_EQ(stats->profile().points, 45u);  // self factor 1, credited once
}

TEST_F(ProfileBooking, UndoOnCountersThatMovedMeanwhileClampsAtZero) {
  Profile p;
  // Books 30 points, 30 tour points and 5 gifts. The counters are then lowered to 4, 2 and 1, so a
  // plain unsigned subtraction in the undo would wrap around.
  auto undo = p.AddGifts(TestConfig::MakeGift(7, 3), 5, 99, nullptr);
  p.points = 4;  // the server said less in between
  p.tourPoints.SetRemote(2);
  p.SetGiftsCount(1);
  undo.ApplyRevert();
  EXPECT_EQ(p.points, 0u);
  EXPECT_EQ(p.tourPoints.value(), 0u);
  EXPECT_EQ(p.giftsCount, 0u);
}

TEST_F(ProfileBooking, UndoneHatGiftTakesTheHatOffAgain) {
  config->gifts[40] = TestConfig::MakeGift(40, 1, false, false, "hats");
  config->hasHats = true;
  // Gift 40 has to find the item with id 40-1, so the match is not on the whole id. Item 8 is the
  // hat worn beforehand, which the undo must bring back.
  config->hats.items = {TestConfig::Item("40-1", Artifact::Type::Hats, false), TestConfig::Item("8", Artifact::Type::Hats, false)};
  Profile p;
  ExpiredGood old(static_cast<const Artifact&>(config->hats.items[1]));
  p.SwitchActiveGood(old);
  int hatEvents = 0;
  // Added after the first hat went on, so the two events expected are the gift hat going on and
  // the old hat returning.
  p.onActiveHatChanged.Add([&] { ++hatEvents; });
  auto undo = p.AddGifts(*config->FindGift(40), 1, 99, nullptr);
  ASSERT_NE(p.GetActiveHat(), nullptr);
  EXPECT_EQ(p.GetActiveHat()->id, "40-1");
  undo.ApplyRevert();
  ASSERT_NE(p.GetActiveHat(), nullptr);
  EXPECT_EQ(p.GetActiveHat()->id, "8");
  EXPECT_EQ(hatEvents, 2);
}

// Counterpart of the test above, where a static gift hat replaces a static one. Here the worn hat
// is animated, so the gift leaves it in place.
TEST_F(ProfileBooking, AnimatedHatStaysWhenTheGiftHatIsStatic) {
  config->gifts[40] = TestConfig::MakeGift(40, 1, false, false, "hats");
  config->hasHats = true;
  config->hats.items = {TestConfig::Item("40", Artifact::Type::Hats, false), TestConfig::Item("77", Artifact::Type::Hats, true)};
  Profile p;
  p.SwitchActiveGood(ExpiredGood(static_cast<const Artifact&>(config->hats.items[1])));
  p.AddGifts(*config->FindGift(40), 1, 99, nullptr);
  EXPECT_EQ(p.GetActiveHat()->id, "77");
}

TEST_F(ProfileBooking, GiftsCompletingTwoSetsAtOnceAndTheirCompleteUndo) {
  Config::Collection set;
  set.collectionId = 3;
  // The second number is how many of that gift one set takes: two of gift 21 and one of gift 22.
  set.gifts = {{21, 2, 10, 10}, {22, 1, 10, 10}};
  set.reward = std::make_shared<EstimatedGood>();
  set.reward->id = "900";
  set.reward->type = Artifact::Type::Frames;
  config->collections = {set};

  auto* boot = engine::SceneObject::Create("Stats");
  auto* stats = boot->MakeComponent<PlayerStats>();
  // The profile inside PlayerStats is used because the reward is also expected in that object's
  // inventory.
  Profile& p = stats->profile();
  int completed = 0, changed = 0;
  p.onCollectionCompleted.Add([&](const Config::Collection&) { ++completed; });
  p.onCollectionChanged.Add([&](const Collection&, const CollectionGift&, const Config::Collection&) { ++changed; });

  auto first = p.AddGifts(TestConfig::MakeGift(22, 1), 2, 5, nullptr);
  EXPECT_EQ(completed, 0);
  // Two of gift 22 are waiting, so four of gift 21 complete min(4 / 2, 2 / 1) = 2 sets. Completion
  // is raised once per set, the change event once per AddGifts call, and both gift counts are used
  // up to 0.
  auto second = p.AddGifts(TestConfig::MakeGift(21, 1), 4, 5, nullptr);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(changed, 2);
  ASSERT_EQ(p.collections.size(), 1u);
  EXPECT_EQ(p.collections[0].count, 2u);
  EXPECT_EQ(p.collections[0].completed, 2);
  EXPECT_EQ(p.collections[0].FindGift(21)->count, 0);
  EXPECT_EQ(p.collections[0].FindGift(22)->count, 0);
  // The set reward went into the inventory and onto the profile, at the collection's level.
  ASSERT_NE(stats->inventory().framesBag.FindGood("900"), nullptr);
  ASSERT_NE(p.GetActiveFrame(), nullptr);
  EXPECT_EQ(p.GetActiveFrame()->id, "900");

  // Undone last first, because the second call used up gifts booked by the first. Its undo gives
  // the two of gift 22 back and removes the entry for gift 21; the collection itself goes when the
  // first call is undone.
  second.ApplyRevert();
  EXPECT_EQ(p.collections[0].count, 0u);
  EXPECT_EQ(p.collections[0].completed, 0);
  EXPECT_EQ(p.collections[0].FindGift(22)->count, 2);
  EXPECT_EQ(p.collections[0].FindGift(21), nullptr);
  EXPECT_EQ(stats->inventory().framesBag.FindGood("900"), nullptr);
  EXPECT_EQ(p.GetActiveFrame(), nullptr);
  first.ApplyRevert();
  EXPECT_TRUE(p.collections.empty());
}

TEST_F(ProfileBooking, WholeCollectionsRaiseOnlyTheCountAndGoBackWithTheUndo) {
  Config::Collection set;
  set.collectionId = 4;
  set.gifts = {{21, 2, 10, 5}, {22, 1, 10, 10}};
  Profile p;
  int completed = 0;
  p.onCollectionCompleted.Add([&](const Config::Collection&) { ++completed; });
  // Adding whole sets leaves completed at 0 and raises the completion event once for the call, not
  // three times. The league gift factor of 2 does not enter the points.
  auto undo = p.AddCollections(set, 3);
  EXPECT_EQ(p.collections.at(0).count, 3u);
  EXPECT_EQ(p.collections.at(0).completed, 0);
  EXPECT_EQ(p.tourPoints.value(), 60u);  // 3 x (2x5 + 1x10)
  EXPECT_EQ(completed, 1);
  undo.ApplyRevert();
  EXPECT_TRUE(p.collections.empty());
  EXPECT_EQ(p.tourPoints.value(), 0u);
}

TEST_F(ProfileBooking, LeagueCupUndoRemovesTheCupItMadeAndLowersAnExistingOne) {
  Profile p;
  p.leagueCups.push_back(LeagueCup(2, 3));
  // League 5 has no cup yet, so the undo must remove the entry. League 2 goes from 3 to 5 and must
  // fall back to 3 with its entry kept.
  auto made = p.AddLeagueCup(5, 1);
  auto grown = p.AddLeagueCup(2, 2);
  EXPECT_EQ(p.GetLeagueCupsCount(5), 1u);
  EXPECT_EQ(p.GetLeagueCupsCount(2), 5u);
  made.ApplyRevert();
  grown.ApplyRevert();
  EXPECT_EQ(p.leagueCups.size(), 1u);
  EXPECT_EQ(p.GetLeagueCupsCount(2), 3u);
  auto resetUndo = p.ResetTourPoints();
  resetUndo.ApplyRevert();
  EXPECT_EQ(p.tourPoints.value(), 0u);
}

TEST_F(ProfileBooking, OwnProfileClanPointsFollowTheClanLeagueScore) {
  auto* boot = engine::SceneObject::Create("Stats");
  auto* stats = boot->MakeComponent<PlayerStats>();
  stats->profile().userId = 1;
  stats->profile().clanPointsTotal = 4;
  // The own profile reports the league score cut to a whole number, 12.9 to 12, in place of its
  // stored 4. Another player's profile reports the stored value.
  stats->clanLeague().score.SetRemote(12.9f);
  EXPECT_EQ(stats->profile().GetClanPointsTotal(), 12u);
  Profile other;
  other.userId = 2;
  other.clanPointsTotal = 4;
  EXPECT_EQ(other.GetClanPointsTotal(), 4u);
}

}  // namespace
