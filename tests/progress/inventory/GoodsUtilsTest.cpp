// Grouping goods into frame-hat-icon sets, and the order in which a strip lays out its cells.
#include <gtest/gtest.h>

#include "progress/inventory/GoodsUtils.h"

namespace goods_utils_test {
namespace {

using namespace Vorl;
using Type = Artifact::Type;

// Checks two pure functions on goods built in place, with no scene or sandbox. Set results are
// flattened to "frame,hat,icon" strings so that a whole grouping compares in one line, while
// orderings are compared as indexes into the bag. Rows and ids are independent of each other, so a
// case can be added anywhere.
ExpiredGood Good(Type type, const char* id) {
  ExpiredGood g;
  g.type = type;
  g.id = id;
  return g;
}

// A slot nobody filled holds a good with an empty id; the dash keeps it visible, as in "f2,-,-".
std::string Slot(const ExpiredGood& g) { return g.id.empty() ? "-" : g.id; }

std::vector<std::string> Describe(const std::vector<SetOfGoods>& sets) {
  std::vector<std::string> out;
  for (const auto& s : sets) out.push_back(Slot(s.frame) + "," + Slot(s.hat) + "," + Slot(s.icon));
  return out;
}

// In the third row f1 opens a set and h1 joins it. f2 finds that frame slot taken and opens a
// second set, i1 goes back to the first set's free icon slot, and b1 is passed over.
TEST(GoodsUtilsTest, CombinedSetsFillTheFirstFreeSlotAndSkipOtherKinds) {
  struct Row {
    std::vector<ExpiredGood> goods;
    std::vector<std::string> sets;
  };
  const std::vector<Row> rows = {
      {{}, {}},
      {{Good(Type::Bottles, "b1"), Good(Type::Badges, "x")}, {}},
      {{Good(Type::Frames, "f1"), Good(Type::Hats, "h1"), Good(Type::Frames, "f2"), Good(Type::Icons, "i1"),
        Good(Type::Bottles, "b1")},
       {"f1,h1,i1", "f2,-,-"}},
      // A later hat fills the second set's empty slot rather than opening a third.
      {{Good(Type::Frames, "f1"), Good(Type::Frames, "f2"), Good(Type::Hats, "h1"), Good(Type::Hats, "h2"),
        Good(Type::Hats, "h3")},
       {"f1,h1,-", "f2,h2,-", "-,h3,-"}},
      {{Good(Type::Icons, "i1"), Good(Type::Icons, "i2")}, {"-,-,i1", "-,-,i2"}},
  };
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(Describe(GoodsUtils::GetCombinedSets(rows[i].goods)), rows[i].sets) << "row " << i;
}

TEST(GoodsUtilsTest, NewGoodsComeFirstAndEachGroupKeepsTheBagOrder) {
  const std::vector<ExpiredGood> bag = {Good(Type::Frames, "a"), Good(Type::Frames, "b"), Good(Type::Frames, "c"),
                                        Good(Type::Frames, "d")};
  EXPECT_EQ(GoodsUtils::NewFirstOrder(bag, {}), (std::vector<size_t>{0, 1, 2, 3}));
  // The new ids are given as d, b, yet b's index 1 comes before d's index 3: the bag decides the
  // order inside the group, not the list of new ids.
  EXPECT_EQ(GoodsUtils::NewFirstOrder(bag, {"d", "b"}), (std::vector<size_t>{1, 3, 0, 2}));
  EXPECT_EQ(GoodsUtils::NewFirstOrder(bag, {"zz"}), (std::vector<size_t>{0, 1, 2, 3})) << "unknown ids change nothing";
  EXPECT_TRUE(GoodsUtils::NewFirstOrder({}, {"a"}).empty());
}

}  // namespace
}  // namespace goods_utils_test
