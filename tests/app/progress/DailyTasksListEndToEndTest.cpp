// The task button's tabbed dialog against the sandbox's season as the app runs it: the lobby's
// task button opens it on the reward track's waiting quests, each tab shows its list (the own tasks,
// the day's with its medals); the done tasks' rewards and then the super prize are taken once however often pressed,
// the coins settle on the server's balance and the tab shows the time until new tasks. A show
// without a tab asked for opens where there is something to do; the day's end closes it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Game.h"
#include "app/room/TableTestSupport.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/progress/DailyTasksListDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/DailyTaskWidget.h"
#include "progress/pass/UserTaskWidgets.h"
#include "sandbox/SeasonRoutes.h"
#include "sandbox/SessionSocket.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

using Vorl::DailyTaskStatus;
using Vorl::DailyTaskType;
using Vorl::FeatureDialogs::DailyTaskPanel;
using Vorl::FeatureDialogs::DailyTaskTabPanel;
using Vorl::FeatureDialogs::DailyTasksListDialog;
using Vorl::FeatureDialogs::DailyTasksListDialogView;

class DailyTasksListEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    season = sandbox::SeasonWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallSeasonRoutes(server, socket, season);
  }
  nlohmann::json& SeasonTask(uint32_t id) {
    for (auto& task : season->dailyQuests["tasks_data"])
      if (task.value("id", 0u) == id) return task;
    static nlohmann::json none;
    return none;
  }
  void ReachLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return Daily().isEnabled() && Daily().GetDailyTaskContext(DailyTaskType::Regular); }, 900))
        << "the daily tasks never loaded";
    // The start-up shows the list once by itself (the reward track's quests wait); it goes first.
    if (StepUntil([&] { return View() != nullptr; }, 240)) Close();
    statistics->sent.clear();
  }
  Vorl::DailyTaskController& Daily() { return *initializer->game().dailyTaskController; }
  DailyTasksListDialogView* View() const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == "DailyTasksListDialog") return dynamic_cast<DailyTasksListDialogView*>(dialog->view());
    return nullptr;
  }
  void PressTaskButton() {
    auto* lobby = uiManager->currentScreen()->view()->sceneObject();
    auto* button = engine::TemplateParts(lobby).Find<engine::Button>("_tasksButton");
    ASSERT_TRUE(button);
    button->Click();
    ASSERT_TRUE(StepUntil([&] { return View() != nullptr; }, 300)) << "the daily list did not open";
    Step(30);
  }
  void Open(DailyTaskTabPanel tab) {
    Vorl::UI::Openers::instance()->ShowTaskListDialog({}, "fromTest", static_cast<int32_t>(tab), 1);
    ASSERT_TRUE(StepUntil([&] { return View() != nullptr; }, 300)) << "the daily list did not open";
    Step(30);
  }
  void Close() {
    View()->Hide();
    ASSERT_TRUE(StepUntil([&] { return View() == nullptr; }, 300));
    Step(150);
  }
  static std::vector<uint32_t> CardIds(const DailyTaskPanel* panel) {
    std::vector<uint32_t> ids;
    for (auto* card : panel->cards()) ids.push_back(card->isCompleted() ? 0u : card->dailyTaskId());
    return ids;
  }
  static bool Shown(engine::SceneObject* object) { return object && object->isActiveInTree(); }
  int Sent(const std::string& key, const std::string& value, const std::string& reff) const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == key && e.value == value && e.reff == reff;
    }));
  }
  std::shared_ptr<sandbox::SeasonWorld> season;
};

TEST_F(DailyTasksListEndToEndTest, TheTaskButtonOpensWhereTheQuestsWaitAndEachTabShowsItsList) {
  ReachLobby();
  if (HasFatalFailure()) return;
  PressTaskButton();
  if (HasFatalFailure()) return;
  DailyTasksListDialogView* view = View();
  // The reward track's quests wait: their tab comes first.
  EXPECT_EQ(view->tab(), static_cast<int>(DailyTaskTabPanel::RewardTrackOcean));
  EXPECT_EQ(Sent("popup_show", "DailyTasksListDialog", "RewardTrackOcean"), 1);
  EXPECT_TRUE(Shown(view->rewardTrackOceanTaskPanel()->sceneObject()));
  EXPECT_NE(CardIds(view->rewardTrackOceanTaskPanel())[0], 0u) << "the track's quest";
  EXPECT_FALSE(Shown(view->noviceTaskPanel()->sceneObject()));

  // The own tasks' tab: one card an own task, and their count on the tab.
  auto* ownTab = engine::TemplateParts(view->sceneObject()).Find<engine::Toggle>("_noviceTaskButton");
  ASSERT_TRUE(ownTab);
  ownTab->SetIsOn(true);
  Step(5);
  EXPECT_EQ(view->tab(), static_cast<int>(DailyTaskTabPanel::NoviceTasks));
  EXPECT_TRUE(Shown(view->noviceTaskPanel()->sceneObject()));
  EXPECT_FALSE(Shown(view->rewardTrackOceanTaskPanel()->sceneObject()));
  const size_t own = initializer->game().playerStats->tasks().tasks.size();
  ASSERT_GT(own, 0u);
  ASSERT_TRUE(StepUntil([&] { return view->noviceTaskPanel()->cards().size() == own; }, 120)) << "one card an own task";
  EXPECT_EQ(view->noviceTaskPanel()->counterText(), std::to_string(own));
  EXPECT_EQ(Sent("tasks_button_click", "tab_clicked", "NoviceTasks"), 1);

  // The day's four tasks, in the server's order, none collected; the event chain shows its open
  // task and the rest of its cards done.
  EXPECT_EQ(CardIds(view->dailyTaskPanel()), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(view->dailyTaskPanel()->progressText(), "0/4");
  EXPECT_EQ(view->dailyTaskPanel()->status(), DailyTaskStatus::inProgress);
  EXPECT_EQ(CardIds(view->dailyEventTaskPanel())[0], 11u);
  EXPECT_EQ(CardIds(view->dailyEventTaskPanel())[1], 0u);

  // The own tab's button to the daily tasks; each change of tab is counted once.
  auto* toDaily = engine::TemplateParts(view->noviceTaskPanel()->sceneObject()).Find<engine::Button>("_switchToDailyButton");
  ASSERT_TRUE(toDaily);
  toDaily->Click();
  Step(5);
  EXPECT_EQ(view->tab(), static_cast<int>(DailyTaskTabPanel::DailyTasks));
  EXPECT_TRUE(Shown(view->dailyTaskPanel()->sceneObject()));
  EXPECT_FALSE(Shown(view->noviceTaskPanel()->sceneObject()));
  EXPECT_EQ(Sent("tasks_button_click", "tab_clicked", "DailyTasks"), 1);
  EXPECT_EQ(Sent("tasks_button_click", "tab_clicked", "RewardTrackOcean"), 0) << "the first showing's choice is no press";
}

TEST_F(DailyTasksListEndToEndTest, TheDoneTasksAndThenTheSuperPrizeAreTakenOnceAndTheCoinsAreTheServers) {
  ReachLobby();
  if (HasFatalFailure()) return;
  Open(DailyTaskTabPanel::DailyTasks);
  if (HasFatalFailure()) return;
  DailyTasksListDialogView* view = View();
  DailyTaskPanel* panel = view->dailyTaskPanel();
  EXPECT_EQ(panel->progressText(), "0/4");
  // The server tells each of the day's tasks done while the list shows.
  for (uint32_t id : {1u, 2u, 3u, 4u}) {
    auto& task = SeasonTask(id);
    task["completed_stages"] = task["total_stages"];
    socket.Push("dailytasks.progress", nlohmann::json{{"id", id}, {"completed_stages", task["total_stages"]}, {"type", 1}}.dump());
  }
  const auto cards = panel->cards();
  ASSERT_TRUE(StepUntil([&] { return std::all_of(cards.begin(), cards.end(), [](auto* card) { return card->rewardButtonShown(); }); }, 600))
      << "the cards never offered their rewards";
  const uint64_t before = initializer->game().playerStats->money().value();
  for (Vorl::DailyTaskWidget* card : cards) {
    card->rewardButton()->Click();
    card->rewardButton()->Click();
  }
  ASSERT_TRUE(StepUntil([&] { return panel->status() == DailyTaskStatus::tasksCompleted; }, 900)) << "the last medal never came";
  Step(30);
  EXPECT_EQ(server.RequestCount("api/dailytasks/accept_reward"), 4) << "one request a task";
  EXPECT_EQ(panel->progressText(), "4/4");
  ASSERT_TRUE(Shown(panel->takeSuperRewardButton()->sceneObject())) << "the super prize waits to be taken";

  panel->takeSuperRewardButton()->Click();
  panel->takeSuperRewardButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return panel->status() == DailyTaskStatus::rewardCollected; }, 600)) << "the super prize never came";
  Step(120);
  EXPECT_EQ(server.RequestCount("api/dailytasks/accept_super_reward"), 1);
  EXPECT_EQ(season->rewardsCredited, 5);
  EXPECT_EQ(season->refusals, 0);
  // The tasks' 50 + 30 + 20 + 100 coins and the super prize's 200, as the server's balance says.
  EXPECT_EQ(initializer->game().playerStats->money().value(), before + 400);
  EXPECT_FALSE(Shown(panel->takeSuperRewardButton()->sceneObject()));
  auto* waitTimer = engine::TemplateParts(panel->sceneObject()).FindObject("_rewardPanelTimer");
  EXPECT_TRUE(Shown(waitTimer)) << "the time until new tasks";
}

TEST_F(DailyTasksListEndToEndTest, AShowWithoutATabOpensWhereThereIsSomethingToDoAndTheDaysEndClosesIt) {
  ReachLobby();
  if (HasFatalFailure()) return;
  auto& tasks = initializer->game().playerStats->tasks().tasks;
  const auto ownTasks = tasks;
  struct Row {
    const char* name;
    DailyTaskTabPanel asked;
    bool ownTasks;
    DailyTaskTabPanel shown;
  };
  // The reward track's Ocean quests and the event chain have open tasks throughout.
  const Row rows[] = {
      {"asked for", DailyTaskTabPanel::EventDailyTasks, true, DailyTaskTabPanel::EventDailyTasks},
      {"the track's quests first", DailyTaskTabPanel::None, true, DailyTaskTabPanel::RewardTrackOcean},
      {"before the own tasks", DailyTaskTabPanel::None, false, DailyTaskTabPanel::RewardTrackOcean},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tasks = row.ownTasks ? ownTasks : std::vector<Vorl::Task>{};
    Open(row.asked);
    if (HasFatalFailure()) return;
    EXPECT_EQ(View()->tab(), static_cast<int>(row.shown));
    EXPECT_EQ(Sent("popup_show", "DailyTasksListDialog", Vorl::FeatureDialogs::DailyTaskTabName(row.shown)), 1);
    Close();
    if (HasFatalFailure()) return;
    statistics->sent.clear();
  }
  tasks = ownTasks;

  // The day ends while the list shows: it closes, and gives the lists' listener back.
  const bool listenedBefore = static_cast<bool>(Daily().onActiveTasksUpdate);
  Open(DailyTaskTabPanel::DailyTasks);
  if (HasFatalFailure()) return;
  Daily().onFinishDay.Invoke();
  ASSERT_TRUE(StepUntil([&] { return View() == nullptr; }, 300)) << "the day's end left the list open";
  EXPECT_EQ(static_cast<bool>(Daily().onActiveTasksUpdate), listenedBefore);
}

// The server tells an own task finished while its tab shows: its card offers the reward, the take
// flies it, the card goes and the task is finished on the server once.
TEST_F(DailyTasksListEndToEndTest, AnOwnTaskTheServerFinishesIsTakenOnceFromItsTab) {
  ReachLobby();
  if (HasFatalFailure()) return;
  Open(DailyTaskTabPanel::NoviceTasks);
  if (HasFatalFailure()) return;
  auto* panel = View()->noviceTaskPanel();
  const auto& own = initializer->game().playerStats->tasks().tasks;
  ASSERT_TRUE(StepUntil([&] { return panel->cards().size() == own.size(); }, 120));
  const uint32_t first = own.front().taskId;
  socket.Push("tasks.progress", nlohmann::json{{"taskId", first}, {"isFinished", true},
                                               {"subtasks", {{{"paramId", "p"}, {"count", 3}, {"total", 3}}}}}.dump());
  Vorl::NoviceTaskWidget* card = panel->cards().front();
  ASSERT_TRUE(StepUntil([&] { return card->rewardButtonShown(); }, 300)) << "the finished task offers its reward";
  EXPECT_TRUE(View() != nullptr) << "the finished task's notice leaves the open list as it is";
  const int before = server.RequestCount("api/tasks/finish");
  auto* take = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_rewardBtn");
  ASSERT_TRUE(take);
  take->Click();
  take->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/tasks/finish") > before; }, 600)) << "never finished";
  Step(120);
  EXPECT_EQ(server.RequestCount("api/tasks/finish"), before + 1) << "one request however often pressed";
  EXPECT_NE(panel->shownTaskIds().front(), first) << "the taken task's card left its place";
}

}  // namespace
}  // namespace startup_test
