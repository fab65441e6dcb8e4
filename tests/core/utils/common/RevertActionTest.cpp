/*
 * Checks RevertAction, a tree of undo callbacks joined with operator+ and run by ApplyRevert.
 * Leaves hold a callback, and a joined node holds its two operands in order. The tests record what
 * ran in a list or counter and compare order, repetition, failure and lifetime. No engine fixture
 * is involved, since the type works without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/common/RevertAction.h"

namespace {

using Vorl::Utils::RevertAction;

TEST(RevertActionTest, TreesRunDepthFirstLeftToRight) {
  std::vector<std::string> ran;
  // name is captured by value because the callback outlives this call; ran is shared by all steps
  // and cleared before each row.
  const auto step = [&](std::string name) { return RevertAction([&ran, name] { ran.push_back(name); }); };
  struct Row {
    const char* name;
    RevertAction action;
    std::vector<std::string> expected;
  };
  const RevertAction a = step("a"), b = step("b"), c = step("c"), d = step("d");
  for (auto& row : std::vector<Row>{
           {"empty", RevertAction(), {}},
           {"single", a, {"a"}},
           {"pair", a + b, {"a", "b"}},
           {"left chain", (a + b) + c, {"a", "b", "c"}},
           {"right chain", a + (b + c), {"a", "b", "c"}},
           {"balanced", (a + b) + (c + d), {"a", "b", "c", "d"}},
           {"with empty nodes", (RevertAction() + a) + (RevertAction() + RevertAction()), {"a"}},
           {"shared subtree twice", (a + b) + (a + b), {"a", "b", "a", "b"}},
       }) {
    ran.clear();
    row.action.ApplyRevert();
    EXPECT_EQ(ran, row.expected) << row.name;
  }
}

TEST(RevertActionTest, CombiningChangesNeitherOperandAndApplyingTwiceRunsTwice) {
  int undone = 0;
  RevertAction a([&] { ++undone; });
  RevertAction b([&] { undone += 10; });
  RevertAction both = a + b;
  EXPECT_TRUE(a.nested().empty());
  // A joined node has no callback of its own, just the two operands, so a and b can still be
  // applied separately.
  EXPECT_FALSE(static_cast<bool>(both.revert()));
  ASSERT_EQ(both.nested().size(), 2u);
  a.ApplyRevert();
  EXPECT_EQ(undone, 1);
  both.ApplyRevert();
  both.ApplyRevert();
  // One run of a gives 1, and two runs of both add 11 each: 1 + 11 + 11 = 23.
  EXPECT_EQ(undone, 23);
}

TEST(RevertActionTest, ThrowingCallbackStopsTheRestAndReachesTheCaller) {
  std::vector<int> ran;
  // Groups as (1 + throwing) + 3, so the exception leaves an inner node and still has to keep the
  // outer right side from running.
  RevertAction tree = RevertAction([&] { ran.push_back(1); }) + RevertAction([] { throw std::runtime_error("undo failed"); }) +
                      RevertAction([&] { ran.push_back(3); });
  EXPECT_THROW(tree.ApplyRevert(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1}));
}

// One undo per local change while a request is pending builds a long chain: applying and
// releasing it must not recurse once per link.
TEST(RevertActionTest, LongChainsApplyAndReleaseWithoutDeepRecursion) {
  int undone = 0;
  {
    // The inner scope makes the tree's release part of the test, before the count is checked.
    RevertAction pending;
    // Each round puts the previous tree on the left of a new node, which gives a left branch
    // 200,000 levels deep with an empty action at the bottom.
    for (int i = 0; i < 200'000; ++i) pending = pending + RevertAction([&] { ++undone; });
    pending.ApplyRevert();
  }
  EXPECT_EQ(undone, 200'000);
}

}  // namespace

namespace {

// A feature keeps its pending undo in a field and clears the field from the undo itself.
TEST(RevertActionTest, CallbackThatDropsTheLastHolderOfTheTreeDoesNotCutTheWalkShort) {
  std::vector<std::string> ran;
  auto pending = std::make_unique<RevertAction>();
  *pending = RevertAction([&] {
    ran.push_back("clear");
    // Destroys the RevertAction whose ApplyRevert is still running. The walk must keep what it has
    // yet to visit alive by other means than that object, or b and c would be lost.
    pending.reset();
  }) + (RevertAction([&] { ran.push_back("b"); }) + RevertAction([&] { ran.push_back("c"); }));
  // A raw pointer, because pending becomes null during the call; it must not be used once
  // ApplyRevert has returned.
  const RevertAction* action = pending.get();
  action->ApplyRevert();
  EXPECT_EQ(ran, (std::vector<std::string>{"clear", "b", "c"}));
  EXPECT_EQ(pending, nullptr);
}

}  // namespace
