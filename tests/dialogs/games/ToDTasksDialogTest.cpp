// The truth-or-dare task list as the room's tasks button opens it: the game's own tasks, the new
// tasks marked seen once it shows, a start on a task making it the room's task and closing, and
// the placeholder when there is no list or the last task is done while it shows.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "dialogs/games/ToDTasksDialog.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "progress/pass/DailyTaskPanels.h"
#include "sandbox/ToDTable.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::UI::Dialogs::ToDTasksDialog;
using Vorl::UI::Dialogs::ToDTasksDialogParameters;
using Vorl::UI::Dialogs::ToDTasksDialogView;

// Runs the task list dialog over a real ToDDailyTaskService: tasks go into a config module, the
// service takes them up on Initialize, and the dialog is handed a pointer to that service as its
// list. Rows are then read or pressed through the view's panel, and the outcome is checked in the
// service, the recorded statistics and the server's request count. The fixture shares one service
// and the view of the dialog opened last, so a test opens a dialog before it reads rows.
std::shared_ptr<Vorl::Config::ToDDailyTaskData> ToDListTask(uint32_t id, int done, int total, const char* target = "tod_room") {
  auto task = std::make_shared<Vorl::Config::ToDDailyTaskData>();
  task->taskId = id;
  task->enabled = true;
  task->totalStages = total;
  task->completedStages = done;
  task->title = "Task " + std::to_string(id);
  task->targetUi = target;
  return task;
}

class ToDTasksDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void TearDown() override {
    // The dialog goes before the list it listens to.
    if (auto* dialog = Visible<ToDTasksDialog>()) manager->HideDialog(dialog, false);
    // The steps let the hiding run its course while the service still holds its tasks.
    Step(60);
    service.Clear();
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  // The config has to be registered as a module before Initialize, which reads the tasks from it.
  // A test may call this again to swap the list.
  void Tasks(std::vector<std::shared_ptr<Vorl::Config::ToDDailyTaskData>> tasks) {
    auto config = std::make_shared<Vorl::Config::ToDConfig>();
    config->tasks = std::move(tasks);
    configtest::SetModule(config);
    service.Initialize();
  }
  // A null list is valid input and leads to the placeholder. The view is replaced on each call and
  // is null when no dialog came up, so callers check the returned dialog first.
  ToDTasksDialog* Open(Vorl::IToDTaskList* tasks) {
    auto* dialog = Show<ToDTasksDialog>(ToDTasksDialogParameters{"fromRoom", tasks});
    view = dialog ? dialog->view()->sceneObject()->FindComponent<ToDTasksDialogView>() : nullptr;
    return dialog;
  }
  // Rows that are switched off are skipped, so the result is the ids on screen, in the panel's
  // order.
  std::vector<uint32_t> Rows() const {
    std::vector<uint32_t> ids;
    for (auto* row : view->tasksPanel()->items())
      if (row->sceneObject()->isActive()) ids.push_back(row->taskId());
    return ids;
  }

  Vorl::ToDDailyTaskService service;
  ToDTasksDialogView* view = nullptr;
};

TEST_F(ToDTasksDialogTest, TheGamesTasksShowAndShowingThemMarksTheAddedTasksSeen) {
  Tasks({ToDListTask(5, 0, 2), ToDListTask(22, 1, 3)});
  Vorl::Network::Events::ToDAddQuests added;
  added.tasks.push_back(*ToDListTask(7, 0, 1));
  service.OnQuestsAdded(added);
  ASSERT_TRUE(service.isNewTasksAvailable());

  auto* dialog = Open(&service);
  ASSERT_NE(dialog, nullptr);
  // The added task 7 comes after the configured 5 and 22, so additions go to the end.
  EXPECT_EQ(Rows(), (std::vector<uint32_t>{5, 22, 7}));
  EXPECT_FALSE(view->isPlaceholderShown());
  EXPECT_FALSE(service.isNewTasksAvailable()) << "the dialog showed the new task";
  EXPECT_TRUE(HasStatistic("popup_show|ToDTasksDialog|fromRoom|")) << testing::PrintToString(statistics->lines);
}

TEST_F(ToDTasksDialogTest, StartingOnATaskMakesItTheRoomsTaskAndCloses) {
  Tasks({ToDListTask(5, 0, 2), ToDListTask(6, 0, 2, "tod_room.3")});
  // Task 5 is active from the start, so finding 6 after the press proves that the press changed
  // it.
  ASSERT_EQ(service.GetActiveTask()->taskId, 5u);
  auto* dialog = Open(&service);
  ASSERT_NE(dialog, nullptr);
  auto& rows = view->tasksPanel()->items();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(rows[1]->goShown());
  rows[1]->OnGoPressed();
  Step(60);
  ASSERT_NE(service.GetActiveTask(), nullptr);
  EXPECT_EQ(service.GetActiveTask()->taskId, 6u);
  // The target "tod_room.3" is reported with its dot turned into an underscore.
  EXPECT_TRUE(HasStatistic("tasks_popup_click|start_button||tod_room_3")) << testing::PrintToString(statistics->lines);
  EXPECT_EQ(Visible<ToDTasksDialog>(), nullptr);

  // A list that goes while its dialog shows leaves the dialog nothing to unsubscribe from.
  auto gone = std::make_unique<Vorl::ToDDailyTaskService>();
  // The module set by Tasks above is still registered, so this second service gets tasks too and
  // the placeholder stays off.
  gone->Initialize();
  ASSERT_NE(Open(gone.get()), nullptr);
  EXPECT_FALSE(view->isPlaceholderShown());
  gone.reset();
  manager->HideDialog(Visible<ToDTasksDialog>(), false);
  Step(60);
  EXPECT_EQ(Visible<ToDTasksDialog>(), nullptr);
}

TEST_F(ToDTasksDialogTest, ThePlaceholderShowsWithoutAListAndWhenTheLastTaskIsDoneMeanwhile) {
  ASSERT_NE(Open(nullptr), nullptr);
  EXPECT_TRUE(view->isPlaceholderShown()) << "no list";
  manager->HideDialog(Visible<ToDTasksDialog>(), false);
  Step(60);

  Tasks({});
  ASSERT_NE(Open(&service), nullptr);
  EXPECT_TRUE(view->isPlaceholderShown()) << "an empty list";
  manager->HideDialog(Visible<ToDTasksDialog>(), false);
  Step(60);

  // The last task's reward collected through the server while the list shows.
  StartBackend();
  sandbox::InstallToDPlayerRoutes(*server);
  service.SetupDependencies(backend, playerStats, [] { return false; });
  // Two of two stages are done but the reward is not collected, which keeps the task in the list.
  Tasks({ToDListTask(5, 2, 2)});
  ASSERT_NE(Open(&service), nullptr);
  EXPECT_FALSE(view->isPlaceholderShown()) << "a reward still waits";
  auto& rows = view->tasksPanel()->items();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0]->rewardShown());
  rows[0]->OnGetRewardPressed();
  // No step runs between the two presses, so the second arrives before the dialog has had a frame
  // to change.
  rows[0]->OnGetRewardPressed();
  ASSERT_TRUE(WaitForRequests("api/TruthOrDare/GetQuestReward", 1));
  Settle();
  EXPECT_EQ(server->RequestCount("api/TruthOrDare/GetQuestReward"), 1) << "a double tap collects once";
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return view->isPlaceholderShown(); }, 600)) << "nothing is left to do";
}

}  // namespace
