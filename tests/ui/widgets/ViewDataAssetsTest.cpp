/*
 * Checks the lookup tables behind several views by filling their entry lists directly and asking
 * for keys that are present, missing or out of range. For most tables a missing key gives the
 * first entry, so the order of the entries decides the default. The locked slot icons have no such
 * default, and the winner places are found by position instead of by a key.
 */
#include <gtest/gtest.h>

#include "ui/widgets/player/ViewDataAssets.h"

namespace {

using namespace Vorl::Widgets;

TEST(ViewDataAssetsTest, LookupsFallBackToTheFirstEntry) {
  VipSystemBadgeData badges;
  EXPECT_FALSE(badges.GetSprite(1, VipSystemBadgeSize::Small)) << "empty table";
  // After the level come the sprites for small, medium, big and big badge, in that order.
  badges._badgeInfos = {{1, "s1", "m1", "b1", "bb1"}, {4, "s4", "m4", "b4", "bb4"}};
  struct BadgeCase {
    int level;
    VipSystemBadgeSize size;
    std::optional<std::string> expected;
  };
  // The fall-back covers only the level: a size outside the enum gives nothing even for level 1,
  // which has an entry.
  const BadgeCase badgeCases[] = {
      {4, VipSystemBadgeSize::Medium, "m4"},
      {4, VipSystemBadgeSize::BigBadge, "bb4"},
      {9, VipSystemBadgeSize::Big, "b1"},  // a missing level shows the first entry's badge
      {1, static_cast<VipSystemBadgeSize>(7), std::nullopt},
  };
  for (const auto& c : badgeCases) EXPECT_EQ(badges.GetSprite(c.level, c.size), c.expected) << c.level;

  ToDViewResourceData tod;
  EXPECT_EQ(tod.GetGradient(ToDViewResourceType::DARE), nullptr);
  tod._viewInfos = {{ToDViewResourceType::TRUTH, "ts", "tb", {}}, {ToDViewResourceType::DARE, "ds", "db", {}}};
  EXPECT_EQ(tod.GetSprite(ToDViewResourceType::DARE, ToDIconSize::BIG), "db");
  EXPECT_EQ(tod.GetSprite(ToDViewResourceType::FAIL, ToDIconSize::SMALL), "ts");
  // The gradient is returned as a pointer into the table, so changing the list can leave it
  // dangling.
  EXPECT_EQ(tod.GetGradient(ToDViewResourceType::DARE), &tod._viewInfos[1].gradient);

  WeddingsTopPlaceData weddings;
  EXPECT_EQ(weddings.GetPlaceInfo(WeddingsTopPlaceType::first), nullptr);
  // The regular entry stands first, which is what makes it the icon for a third place without an
  // entry of its own.
  weddings._places = {{WeddingsTopPlaceType::regular, "r", ""}, {WeddingsTopPlaceType::second, "2", ""}};
  EXPECT_EQ(weddings.GetPlaceInfo(WeddingsTopPlaceType::second)->placeIcon, "2");
  EXPECT_EQ(weddings.GetPlaceInfo(WeddingsTopPlaceType::third)->placeIcon, "r");

  FruitRouletteBetResultData bets;
  bets._betResultInfos = {{BetResultState::lose, "l", "#f00", {}}, {BetResultState::win, "w", "#0f0", {}}};
  EXPECT_EQ(bets.GetInfo(BetResultState::win)->sprite, "w");
  EXPECT_EQ(bets.GetInfo(BetResultState::notInvolved)->sprite, "l");
}

TEST(ViewDataAssetsTest, WinnerPlacesAndLockedSlots) {
  FruitRouletteWinnerTopPlaceData places;
  EXPECT_EQ(places.GetInfo(1), nullptr);
  places._placeInfos = {{engine::Color::FromBytes(0, 0, 0)}, {engine::Color::FromBytes(1, 0, 0)}};
  // Too short a table for place 3 gives the first entry rather than reading past the end.
  EXPECT_EQ(places.GetInfo(3), &places._placeInfos[0]);
  // Resizing may move the entries, so the addresses below are taken afresh. With five entries,
  // places 1 to 3 use their own index, while 4 falls back to entry 0 although an entry 4 exists.
  places._placeInfos.resize(5);
  const struct {
    int place;
    size_t entry;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(places.GetInfo(c.place), &places._placeInfos[c.entry]) << c.place;

  AchievementSlotsIconsContainer slots;
  slots._slotViewsInfo = {{AchievementMedalSlotType::vip3, "v3"}, {AchievementMedalSlotType::ring, "ring"}};
  EXPECT_EQ(slots.GetLockedSlotSprite(AchievementMedalSlotType::ring), "ring");
  EXPECT_EQ(slots.GetLockedSlotSprite(AchievementMedalSlotType::common), std::nullopt) << "no fall-back";
}

}  // namespace
