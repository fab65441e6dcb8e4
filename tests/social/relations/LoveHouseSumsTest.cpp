// The love house's sums: the level bar's fill with the degenerate level lists, the days together,
// and the equipped rings shown.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "social/relations/LoveHouseScreen.h"

namespace vorltest::social {
namespace {

namespace Config = Vorl::Config;

// The fill counts whole steps between neighbouring levels, so a list of three levels has two steps
// of 0.5 each, and the points fill only the step that the current level begins.
TEST(LoveHouseSumsTest, TheBarFillsByLevelAndPointsAndNeverLeavesZeroToOne) {
  using Levels = std::vector<Config::LoveHouseLevel>;
  struct Case {
    const char* name;
    Levels levels;
    int32_t level;
    int32_t points;
    float fill;
  };
  // Level 2 at 200 points has one step behind it and (200 - 100) / (300 - 100) = 0.5 of the next,
  // so (1 + 0.5) / 2 = 0.75.
  const Case cases[] = {
      {"half way through the second of three", {{1, 0}, {2, 100}, {3, 300}}, 2, 200, 0.75f},
      {"the top level is full", {{1, 0}, {2, 100}, {3, 300}}, 3, 10, 1.0f},
      {"points past the next goal stay within the step", {{1, 0}, {2, 100}, {3, 300}}, 1, 5000, 0.5f},
      {"negative points", {{1, 0}, {2, 100}, {3, 300}}, 1, -50, 0.0f},
      {"equal goals: the step counts as made", {{1, 100}, {2, 100}}, 1, 100, 1.0f},
      {"a level not in the list", {{1, 0}, {3, 300}}, 2, 10, 0.0f},
      {"one level", {{1, 0}}, 1, 10, 1.0f},
      {"no levels", {}, 0, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float fill = Vorl::LoveHouseProgressFill(c.level, c.points, c.levels);
    // Equal goals make a step of width 0, which a plain division would turn into 0/0.
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_NEAR(fill, c.fill, 1e-5f);
  }
}

TEST(LoveHouseSumsTest, DaysRoundUpAndRingsFollowTheEquippedOrderWithoutUnknownIds) {
  // A day is 86400 seconds and a begun day counts whole, while zero and negative times give 0.
  EXPECT_EQ(Vorl::LoveHouseDaysTogether(86401), 2);
  EXPECT_EQ(Vorl::LoveHouseDaysTogether(86400), 1);
  EXPECT_EQ(Vorl::LoveHouseDaysTogether(0), 0);
  EXPECT_EQ(Vorl::LoveHouseDaysTogether(-5), 0);

  Config::WeddingRingsConfig rings;
  for (int id : {1, 2, 3}) {
    Config::WeddingRing ring;
    ring.id = id;
    rings.rings.push_back(ring);
  }
  Config::LoveHouseConfig house;
  // Id 99 has no ring in the config and is dropped; the others keep this order, not the config's.
  house.equippedRings = {3, 99, 1};
  house.publicRing = 1;
  const auto items = Vorl::LoveHouseRingItems(house, rings);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].ringData.id, 3);
  EXPECT_FALSE(items[0].isMain);
  EXPECT_EQ(items[1].ringData.id, 1);
  EXPECT_TRUE(items[1].isMain);
}

}  // namespace
}  // namespace vorltest::social
