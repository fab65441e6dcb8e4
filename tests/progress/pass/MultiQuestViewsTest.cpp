// The room quest chains' views: a group's quest rows carry the group's band and a background by
// their state, a finished group shows its placeholder in place of the list, and the group row
// picks a quest to collect first, then the chosen quest, then the next to do (with the plain go
// button), or locks with the group's description when there is nothing to show.
#include <gtest/gtest.h>

#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestGroupItem.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::DailyTaskStatus;
using Vorl::DailyTaskType;

struct Quest {
  uint32_t id;
  int total, done;
  bool collected = false;
};

class MultiQuestViewsTest : public EngineTest {
 protected:
  std::unique_ptr<Vorl::MultiQuestContextService> Group(const std::vector<Quest>& quests, bool superPrize = true) {
    config = std::make_shared<Vorl::Config::MultiQuestsConfig>();
    config->quests.emplace();
    for (const Quest& q : quests) {
      auto d = std::make_shared<Vorl::Config::MultiDailyTaskData>();
      d->taskId = q.id;
      d->enabled = true;
      d->taskType = DailyTaskType::MultiBottleRoom;
      d->totalStages = q.total;
      d->completedStages = q.done;
      d->rewardCollected = q.collected;
      d->title = "Quest " + std::to_string(q.id);
      d->prize = std::make_shared<Vorl::PrizesBasic>();
      Vorl::ProductBasic energy;
      energy.id = Vorl::ProductType::EnergyStg;
      energy.count = 5 * q.id;
      d->prize->products.push_back(energy);
      config->quests->push_back(d);
    }
    Vorl::Config::MultiQuestsGroupInfo group;
    group.type = DailyTaskType::MultiBottleRoom;
    group.title = "ÉTÉ Adventure";
    group.color = "#ff8800";
    group.description = "Play in rooms to open the chain";
    if (superPrize) group.superPrize = std::make_shared<Vorl::PrizesBasic>();
    auto cfg = config;
    return std::make_unique<Vorl::MultiQuestContextService>(
        config->tasksData(), group, [this](const Vorl::TaskDataPtr& d, std::function<void()> done, std::function<void(const std::string&)> failed) {
          // The request stays on its way: its answer is kept, not given.
          collects.push_back(Vorl::TaskIdOf(d.get()));
          pending.emplace_back(std::move(done), std::move(failed));
        },
        nullptr, [cfg] { return cfg; });
  }
  template <class T>
  T* Made(const char* prefab) {
    engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
    Step();
    return root ? root->FindComponentInChildren<T>(true) : nullptr;
  }
  std::shared_ptr<Vorl::Config::MultiQuestsConfig> config;
  std::vector<uint32_t> collects;
  std::vector<std::pair<std::function<void()>, std::function<void(const std::string&)>>> pending;
};

TEST_F(MultiQuestViewsTest, QuestRowsWearTheirGroupAndAFinishedGroupShowsItsPlaceholder) {
  auto group = Group({{1, 3, 3}, {2, 4, 1}});
  auto* panel = Made<Vorl::MultiQuestTasksPanel>("Widgets/hdpi/MultiQuestTasksPanel");
  ASSERT_NE(panel, nullptr);
  panel->Setup(group->questsGroupInfo());
  panel->Initialize(group->context(), nullptr);
  ASSERT_EQ(panel->items().size(), 2u);
  EXPECT_FALSE(panel->placeHolderShown());
  for (auto* row : panel->items()) {
    ASSERT_NE(row->groupView(), nullptr);
    // The title in lower case whatever its script; the band in the group's colour.
    EXPECT_EQ(row->groupView()->shownTitle(), "été adventure");
    EXPECT_NEAR(row->groupView()->backgroundColor().g, 0x88 / 255.0f, 0.01f);
  }
  // Each row's background follows its own state; a state without a colour is see-through.
  const engine::Color done = panel->items()[0]->backgroundColor(), doing = panel->items()[1]->backgroundColor();
  EXPECT_EQ(panel->items()[0]->status(), DailyTaskStatus::tasksCompleted);
  EXPECT_NE(done.g, doing.g);
  panel->items()[1]->_stateInfos.clear();
  panel->items()[1]->UpdateData();
  EXPECT_EQ(panel->items()[1]->backgroundColor().a, 0.0f);

  // Every quest collected, the group's prize not yet: the placeholder stands in for the list.
  auto finished = Group({{1, 3, 3, true}, {2, 4, 4, true}});
  ASSERT_EQ(finished->context()->status(), DailyTaskStatus::tasksCompleted);
  panel->Setup(finished->questsGroupInfo());
  panel->Initialize(finished->context(), nullptr);
  EXPECT_FALSE(panel->sceneObject()->isActive());
  EXPECT_TRUE(panel->placeHolderShown());
  // A group shown again with quests to do hides the placeholder.
  panel->Initialize(group->context(), nullptr);
  EXPECT_TRUE(panel->sceneObject()->isActive());
  EXPECT_FALSE(panel->placeHolderShown());
  panel->Clear();
}

TEST_F(MultiQuestViewsTest, TheGroupRowPicksItsQuestByTable) {
  struct Case {
    const char* what;
    std::vector<Quest> quests;
    uint32_t active;  // 0: no chosen quest
    uint32_t shown;   // 0: locked
    bool next, go, goCircle, reward;
  };
  const std::vector<Case> cases = {
      {"a quest to collect comes first", {{1, 2, 1}, {2, 1, 1}, {3, 2, 0}}, 1, 2, false, false, false, true},
      {"then the chosen quest", {{1, 2, 1}, {2, 3, 0}}, 2, 2, false, false, true, false},
      {"then the next to do, with the plain go", {{2, 3, 0}, {3, 1, 0}}, 0, 2, true, true, false, false},
      {"nothing to show locks the row", {}, 0, 0, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto group = Group(c.quests);
    if (c.active) group->SetActiveTask(c.active);
    auto* row = Made<Vorl::MultiQuestGroupItem>("Widgets/hdpi/MultiQuestGroupItem");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> opened;
    row->Initialize(group.get(), [&](const std::shared_ptr<Vorl::DailyTask>& t, const std::string& how) {
      opened.push_back(std::to_string(t->taskId()) + " " + how);
    });
    EXPECT_EQ(row->taskId(), c.shown);
    EXPECT_EQ(row->isNextTask(), c.next);
    EXPECT_EQ(row->lockedShown(), c.shown == 0);
    EXPECT_EQ(row->goShown(), c.go);
    EXPECT_EQ(row->goCircleShown(), c.goCircle);
    EXPECT_EQ(row->rewardShown(), c.reward);
    EXPECT_EQ(row->shownIcon(), "emoji:🍾");
    if (c.shown == 0) {
      EXPECT_EQ(row->shownDescription(), "Play in rooms to open the chain");
      EXPECT_EQ(row->shownTitle(), "");
      row->Clear();
      continue;
    }
    EXPECT_EQ(row->shownTitle(), "Quest " + std::to_string(c.shown));
    EXPECT_EQ(row->shownRewardAmount(), std::to_string(5 * c.shown));
    row->OnGoPressed();
    row->OnGoCirclePressed();
    EXPECT_EQ(opened, (std::vector<std::string>{std::to_string(c.shown) + " start", std::to_string(c.shown) + " start_arrow"}));
    row->Clear();
  }
}

TEST_F(MultiQuestViewsTest, ACollectedQuestIsAskedOnceAndTheRowMovesToTheNext) {
  auto group = Group({{1, 1, 1}, {2, 3, 1}});
  auto* row = Made<Vorl::MultiQuestGroupItem>("Widgets/hdpi/MultiQuestGroupItem");
  ASSERT_NE(row, nullptr);
  row->Initialize(group.get(), nullptr);
  ASSERT_EQ(row->taskId(), 1u);
  EXPECT_EQ(row->shownProgress(), "1/1");
  row->OnGetRewardPressed();
  row->OnGetRewardPressed();
  EXPECT_EQ(collects, (std::vector<uint32_t>{1}));
  // The owner's grant drops the quest: the row shows the next one.
  group->context()->RemoveTask(1);
  Step(5);
  EXPECT_EQ(row->taskId(), 2u);
  EXPECT_EQ(row->shownProgress(), "1/3");
  // A removal after Clear reaches the row no more.
  row->Clear();
  group->context()->RemoveTask(2);
  EXPECT_EQ(row->taskId(), 2u);
}

}  // namespace
}  // namespace vorltest::progress
