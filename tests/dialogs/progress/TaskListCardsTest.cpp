// The task list's cards as plain data, stepped frame by frame: a taken task's card slides out to
// the right and the cards below move up into its place, the height following 2 s later; the
// server's new tasks get cards at the bottom that slide in once the others have moved up; the
// placeholder fades in when the last task has gone.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/progress/TaskListCards.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::TaskListCards;
using Entry = TaskListCards::Entry;

constexpr float kFrame = 1.0f / 60;

class TaskListCardsTest : public ::testing::Test {
 protected:
  // Linear moves, so that a move's middle is half its way.
  TaskListCards cards{TaskListCards::Layout{}, [](float s) { return s; }, [](float s) { return s; }};
  void Run(float seconds) {
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) cards.Step(kFrame);
  }
  float X(uint32_t id) const { return cards.Find(id) ? cards.Find(id)->x : -1; }
  float Y(uint32_t id) const { return cards.Find(id) ? cards.Find(id)->y : 1; }
};

TEST_F(TaskListCardsTest, CardsStandInTheirSlotsAndTheListIsAsTallAsTheyAre) {
  cards.Setup({{1, 100}, {2, 120}, {3, 90}});
  ASSERT_EQ(cards.cards().size(), 3u);
  EXPECT_FLOAT_EQ(Y(1), -10);
  EXPECT_FLOAT_EQ(Y(2), -120);
  EXPECT_FLOAT_EQ(Y(3), -250);
  EXPECT_FLOAT_EQ(cards.height(), 10 + 310 + 2 * 10 + 10);
  EXPECT_FALSE(cards.placeholderShown());
  // Matched by id only: known tasks in any order are not new; new ones keep the list's order.
  const std::vector<Entry> next = {{9, 80}, {3, 90}, {7, 80}, {1, 100}};
  const auto found = cards.FindNewTasks(next);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].taskId, 9u);
  EXPECT_EQ(found[1].taskId, 7u);
  cards.Setup({});
  EXPECT_TRUE(cards.placeholderShown());
  EXPECT_FLOAT_EQ(cards.height(), TaskListCards::Layout{}.placeholderHeight);
}

TEST_F(TaskListCardsTest, ATakenCardSlidesOutTheOthersMoveUpAndTheHeightFollowsLater) {
  cards.Setup({{1, 100}, {2, 120}, {3, 90}});
  const float before = cards.height();
  cards.RemoveTaskAndUpdateDialogWithAnimation(2);
  EXPECT_EQ(cards.Find(2), nullptr) << "the card leaves the list at once";
  EXPECT_TRUE(cards.pool().empty()) << "while it slides it is not handed out again";
  Run(0.2f);
  EXPECT_FLOAT_EQ(Y(3), -250) << "the cards below wait for the slide-out";
  Run(0.2f + kFrame);
  ASSERT_EQ(cards.pool().size(), 1u);
  EXPECT_FLOAT_EQ(cards.pool()[0].x, 560);
  EXPECT_FALSE(cards.pool()[0].active);
  Run(0.2f);
  EXPECT_NEAR(Y(3), -250 + 0.5f * 130, 3);
  Run(0.2f + kFrame);
  EXPECT_FLOAT_EQ(Y(3), -120) << "the card below stands in the taken one's slot";
  EXPECT_FLOAT_EQ(cards.height(), before) << "the height waits 2 s after the move-up starts";
  Run(1.6f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(cards.height(), 10 + 190 + 10 + 10);
  EXPECT_FALSE(cards.animating());
  // Taking a task no card shows changes nothing.
  cards.RemoveTaskAndUpdateDialogWithAnimation(42);
  EXPECT_FALSE(cards.animating());
}

TEST_F(TaskListCardsTest, TheServersNewTaskWaitsForTheSlideOutThenSlidesInAtTheBottom) {
  cards.Setup({{1, 100}, {2, 120}, {3, 90}});
  cards.RemoveTaskAndUpdateDialogWithAnimation(1);
  Run(0.1f);
  cards.OnTasksUpdated({{2, 120}, {3, 90}, {7, 80}});
  cards.Step(kFrame);
  EXPECT_EQ(cards.Find(7), nullptr) << "no new card while the taken one slides out";
  Run(0.3f);  // the slide-out ends at 0.4 s, the move-up starts
  ASSERT_NE(cards.Find(7), nullptr);
  EXPECT_FLOAT_EQ(X(7), 560) << "the new card waits just right of the list";
  EXPECT_FLOAT_EQ(Y(7), -(10 + 120 + 10 + 90 + 10)) << "at the slot below the others' new places";
  EXPECT_EQ(cards.pool().size(), 0u) << "the taken card's object shows the new task";
  Run(0.4f);  // the move-up ends at 0.8 s
  EXPECT_FLOAT_EQ(Y(2), -10);
  EXPECT_FLOAT_EQ(X(7), 560) << "it waits for the move-up";
  Run(0.2f);
  EXPECT_NEAR(X(7), 280, 30) << "it slides in after the move-up";
  EXPECT_FLOAT_EQ(cards.height(), 10 + 290 + 20 + 10) << "the height changed with the answer, not 2 s later";
  Run(0.3f);
  EXPECT_FLOAT_EQ(X(7), 0);
  Run(2.5f);
  EXPECT_FALSE(cards.animating());
  EXPECT_FLOAT_EQ(cards.height(), 10 + 290 + 20 + 10);
  // The last task taken: the placeholder shows and the list shrinks to it.
  for (uint32_t id : {2u, 3u, 7u}) {
    cards.RemoveTaskAndUpdateDialogWithAnimation(id);
    Run(0.5f);
  }
  cards.OnTasksUpdated({});
  cards.Step(kFrame);
  EXPECT_TRUE(cards.placeholderShown());
  EXPECT_FLOAT_EQ(cards.placeholderAlpha(), 0) << "the placeholder fades in";
  Run(0.2f);
  EXPECT_NEAR(cards.placeholderAlpha(), 0.5f, 0.05f);
  Run(3.5f);
  EXPECT_FLOAT_EQ(cards.placeholderAlpha(), 1);
  EXPECT_TRUE(cards.cards().empty());
  EXPECT_TRUE(cards.placeholderShown());
  EXPECT_FLOAT_EQ(cards.height(), TaskListCards::Layout{}.placeholderHeight);
  // Tasks come again: the placeholder's "all done" goes and their card slides in.
  cards.OnTasksUpdated({{8, 80}});
  cards.Step(kFrame);
  EXPECT_FALSE(cards.placeholderShown());
  ASSERT_NE(cards.Find(8), nullptr);
  Run(1.0f);
  EXPECT_FLOAT_EQ(X(8), 0);
}

}  // namespace
}  // namespace vorltest::dialogs
