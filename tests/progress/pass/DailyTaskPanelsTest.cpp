// A task list's panel: one row per shown task with the button its state asks for and a bar only
// for tasks of several stages; a collected list hides the panel; a collect is pressed once and
// the row flies out when the list drops the task; the last collect of a medal list asks for the
// super prize at once, and its row flies only once the owner says the prize was granted.
#include <gtest/gtest.h>

#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "progress/pass/DailyTaskPanels.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::DailyTaskContext;
using Vorl::DailyTaskStatus;

struct Spec {
  uint32_t id;
  int total, done;
  bool collected = false;
};

// Holds what the lists ask of their owner, so a test can play the owner and answer when it likes.
// One collect adds one entry to all three vectors, so the same index in each belongs to the same
// request. The list's callback captures the fixture, so a list must not outlive the test body.
class DailyTaskPanelsTest : public EngineTest {
 protected:
  std::unique_ptr<DailyTaskContext> List(const std::vector<Spec>& specs, bool superCollected = false) {
    std::optional<std::vector<std::shared_ptr<Vorl::Config::DailyTaskData>>> records{std::vector<std::shared_ptr<Vorl::Config::DailyTaskData>>{}};
    for (const Spec& s : specs) {
      auto d = std::make_shared<Vorl::Config::DailyTaskData>();
      d->taskId = s.id;
      d->enabled = true;
      d->type = Vorl::DailyTaskType::Regular;
      d->totalStages = s.total;
      d->completedStages = s.done;
      d->rewardCollected = s.collected;
      d->title = "Task " + std::to_string(s.id);
      d->prize = std::make_shared<Vorl::PrizesBasic>();
      Vorl::ProductBasic coins;
      coins.id = Vorl::ProductType::Coins;
      // The amount depends on the id, so tasks 1 and 2 carry 10 and 20 coins and their prizes
      // differ.
      coins.count = 10 * s.id;
      d->prize->products.push_back(coins);
      records->push_back(d);
    }
    auto list = std::make_unique<DailyTaskContext>(Vorl::Config::TasksDataOf(records), Vorl::DailyTaskType::Regular,
                                                   [this](const Vorl::TaskDataPtr& d, std::function<void()> done,
                                                          std::function<void(const std::string&)> failed) {
                                                     collects.push_back(Vorl::TaskIdOf(d.get()));
                                                     completions.push_back(std::move(done));
                                                     refusals.push_back(std::move(failed));
                                                   },
                                                   nullptr);
    list->SetRewardCollected(superCollected);
    // A list reports rewardCollected until its status is computed, and a panel hides itself for
    // that status, so the list must be computed before a panel sees it.
    list->UpdateStatus();
    return list;
  }
  // Returns null when the prefab gives no object or has no component of this type, so check the
  // result before use. The object is parented to the canvas and is not owned by the caller.
  template <class T>
  T* Panel(const char* prefab) {
    engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step();
    return root ? root->FindComponent<T>() : nullptr;
  }
  std::vector<uint32_t> collects;
  std::vector<std::function<void()>> completions;
  std::vector<std::function<void(const std::string&)>> refusals;
};

TEST_F(DailyTaskPanelsTest, RowsShowTheirTasksStateAndABarOnlyForSeveralStages) {
  // Covers open and done tasks, with one stage and with several: 1 of 3, 1 of 1, 0 of 1 and 2 of
  // 2.
  auto list = List({{1, 3, 1}, {2, 1, 1}, {3, 1, 0}, {4, 2, 2}});
  auto* panel = Panel<Vorl::DailyTasksPanelDefault>("Widgets/hdpi/DailyTasksPanelDefault");
  ASSERT_NE(panel, nullptr);
  std::vector<uint32_t> opened;
  panel->Initialize(list.get(), [&](const std::shared_ptr<Vorl::DailyTask>& t) { opened.push_back(t->taskId()); });
  ASSERT_EQ(panel->items().size(), 4u);
  // Go and reward exclude each other: go while stages are missing, reward once they are reached.
  // The bar depends on the total alone, so task 4 keeps it at 2/2 and task 2 has none at 1/1. The
  // fill is done divided by total, and is defined even where the bar is hidden.
  struct Row {
    uint32_t id;
    bool go, reward, bar;
    std::string progress;
    float fill;
  };
  const std::vector<Row> rows = {{1, true, false, true, "1/3", 1.0f / 3}, {2, false, true, false, "1/1", 1.0f},
                                 {3, true, false, false, "0/1", 0.0f}, {4, false, true, true, "2/2", 1.0f}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].id);
    Vorl::DailyTaskItem* row = panel->items()[i];
    EXPECT_EQ(row->taskId(), rows[i].id);
    EXPECT_EQ(row->goShown(), rows[i].go);
    EXPECT_EQ(row->rewardShown(), rows[i].reward);
    EXPECT_EQ(row->progressShown(), rows[i].bar);
    EXPECT_EQ(row->shownProgress(), rows[i].progress);
    EXPECT_FLOAT_EQ(row->progressFill(), rows[i].fill);
  }
  panel->items()[0]->goButton()->Click();
  EXPECT_EQ(opened, std::vector<uint32_t>{1});
  // Tasks 2 and 4 both wait for collection; the rectangle is that of task 4, at index 3.
  EXPECT_EQ(panel->GetRewardButtonRect(), panel->items()[3]->rewardButtonRect()) << "the last row waiting for collection";

  // Shown again with fewer tasks: the rows are reused, the spare one is hidden.
  auto shorter = List({{5, 2, 0}});
  panel->Initialize(shorter.get(), nullptr);
  // Counts the rows in use, not the rows created: four were made for the first list.
  ASSERT_EQ(panel->items().size(), 1u);
  EXPECT_EQ(panel->items()[0]->taskId(), 5u);
  EXPECT_TRUE(panel->sceneObject()->isActive());

  // Needs both the collected task, 1 medal of 1, and the super prize flag; without the flag the
  // status would stop at tasksCompleted.
  auto done = List({{6, 1, 1, true}}, true);
  ASSERT_EQ(done->status(), DailyTaskStatus::rewardCollected);
  panel->Initialize(done.get(), nullptr);
  EXPECT_FALSE(panel->sceneObject()->isActive()) << "a list with everything collected hides its panel";
  // The lists are locals and die with the test body while the panel stays under the canvas, so
  // Clear has to run while they are still alive.
  panel->Clear();
}

TEST_F(DailyTaskPanelsTest, ACollectIsPressedOnceAndItsRowFliesWhenTheListDropsTheTask) {
  auto list = List({{1, 1, 1}, {2, 2, 0}});
  auto* panel = Panel<Vorl::DailyTasksPanelDefault>("Widgets/hdpi/DailyTasksPanelDefault");
  panel->Initialize(list.get(), nullptr);
  Vorl::DailyTaskItem* row = panel->items()[0];
  row->rewardButton()->Click();
  // The first click has already switched the button off, so this one must not reach the owner.
  row->rewardButton()->Click();
  EXPECT_EQ(collects, std::vector<uint32_t>{1}) << "the button is off while the owner asks";
  EXPECT_FALSE(row->rewardButton()->interactable());
  // The owner's request succeeded: it drops the task from the list.
  list->RemoveTask(1);
  // Gives the slide time to finish; the row is only inactive once it has ended.
  Step(90);
  EXPECT_FALSE(row->sceneObject()->isActive()) << "the row slid out";
  EXPECT_TRUE(panel->items()[1]->sceneObject()->isActive());
  list->RemoveTask(99);  // no row: nothing happens
  panel->Clear();
}

TEST_F(DailyTaskPanelsTest, ARefusedCollectGivesTheButtonBackAndATakenOneLeavesItOff) {
  auto list = List({{1, 1, 1}, {2, 1, 1}});
  auto* panel = Panel<Vorl::DailyTasksPanelDefault>("Widgets/hdpi/DailyTasksPanelDefault");
  panel->Initialize(list.get(), nullptr);
  Vorl::DailyTaskItem* row = panel->items()[0];
  row->rewardButton()->Click();
  // Guards the index below: a click that asked nothing would leave the vector empty.
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_FALSE(row->rewardButton()->interactable());
  refusals[0]("refused");
  EXPECT_TRUE(row->rewardButton()->interactable()) << "a refused collect may be pressed again";
  row->rewardButton()->Click();
  // Again a second click on a switched-off button, so three clicks that follow the first give way
  // to just one more collect than before the refusal.
  row->rewardButton()->Click();
  EXPECT_EQ(collects, (std::vector<uint32_t>{1, 1}));
  // The owner marks the prize taken before it answers, as the controller does.
  Vorl::ShortDataOf(list->FindTask(1)->taskData().get())->SetRewardCollected(true);
  // Index 1 is the second request; index 0 belongs to the refused one, whose completion must not
  // be used.
  completions[1]();
  Step();
  // A hidden button and a disabled one are equally good here, so the test does not tie the row to
  // either way of switching it off.
  const bool pressable = row->rewardButton()->interactable() && row->rewardButton()->sceneObject()->isActiveInTree();
  EXPECT_FALSE(pressable) << "a prize taken is not pressed twice";
  panel->Clear();
}

// Starts with one of two tasks collected, so a single removal completes the medals. The request
// and the grant are kept apart by holding the done callback, which lets the test look at the panel
// between them.
TEST_F(DailyTaskPanelsTest, TheLastCollectAsksForTheSuperPrizeWhichFliesOnlyOnceGranted) {
  auto list = List({{1, 1, 1, true}, {2, 1, 1}});
  auto* panel = Panel<Vorl::DailyTasksPanelWithSuperPrize>("Widgets/hdpi/DailyTasksPanelWithSuperPrize");
  ASSERT_NE(panel, nullptr);
  auto prize = std::make_shared<Vorl::PrizesBasic>();
  Vorl::ProductBasic chance;
  chance.id = Vorl::ProductType::Chance;
  chance.count = 3;
  prize->products.push_back(chance);
  std::vector<std::function<void()>> asked;
  int granted = 0;
  // The fourth argument is how the panel asks for the super prize, and it is only stored here; the
  // last one counts how often the panel reports the grant.
  panel->Initialize(list.get(), prize, nullptr, [&](std::function<void()> done) { asked.push_back(std::move(done)); },
                    [&] { ++granted; });
  Vorl::DailyTaskSuperPrizeItem* super = panel->superPrizeItem();
  ASSERT_NE(super, nullptr);
  EXPECT_TRUE(super->sceneObject()->isActive());
  EXPECT_EQ(super->shownProgress(), "1/2");
  EXPECT_FLOAT_EQ(super->progressFill(), 0.5f);

  // The removal counts as the missing medal, 1/2 becoming 2/2, and triggers the request within the
  // same call, before any Step.
  list->RemoveTask(2);
  EXPECT_EQ(super->shownProgress(), "2/2");
  ASSERT_EQ(asked.size(), 1u) << "asked at once";
  // As long as the wait that lets the row leave further down, so a row still present now is
  // waiting for the grant and not just slow.
  Step(90);
  EXPECT_TRUE(super->sceneObject()->isActive()) << "no flight before the server granted it";
  EXPECT_EQ(granted, 0);
  asked[0]();
  Step(90);
  EXPECT_FALSE(super->sceneObject()->isActive());
  EXPECT_EQ(granted, 1);
  panel->Clear();
}

TEST_F(DailyTaskPanelsTest, AnEmptyMedalListShowsDefinedProgressAndNoPrizeNoRow) {
  auto list = List({});
  auto* panel = Panel<Vorl::DailyTasksPanelWithSuperPrize>("Widgets/hdpi/DailyTasksPanelWithSuperPrize");
  // A prize without products still counts as a prize, so the row is set up. The callbacks are
  // null, which the panel has to accept even though 0 of 0 medals reads as a completed list.
  panel->Initialize(list.get(), std::make_shared<Vorl::PrizesBasic>(), nullptr, nullptr, nullptr);
  ASSERT_NE(panel->superPrizeItem(), nullptr);
  EXPECT_EQ(panel->superPrizeItem()->shownProgress(), "0/0");
  EXPECT_FLOAT_EQ(panel->superPrizeItem()->progressFill(), 0.0f) << "no division by zero";
  // The same panel and list again, now with a null prize: the row from the first call must be
  // hidden, not left over.
  panel->Initialize(list.get(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(panel->superPrizeItem()->sceneObject()->isActive()) << "no prize, no row";
  panel->Clear();
}

}  // namespace
}  // namespace vorltest::progress
