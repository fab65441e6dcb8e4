// The truth-or-dare tasks: which task the room shows (the voters' task 22 while another player's
// answer is voted on, a regular one for the chosen player and after the spin), what the server's
// progress and added tasks change, and the rewards collected through the sandbox over a real
// socket, granted and removed on success, kept on a refusal.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "engine/loop/Engine.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ToDTable.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"

namespace {

using Vorl::ToDDailyTaskService;

// Builds an enabled task whose stage counts decide whether it is open: the default 0 of 2 can be
// picked as active, while ToDTask(6, 2) is 2 of 2 and stands for a finished task waiting for its
// reward.
std::shared_ptr<Vorl::Config::ToDDailyTaskData> ToDTask(uint32_t id, int done = 0, int total = 2) {
  auto task = std::make_shared<Vorl::Config::ToDDailyTaskData>();
  task->taskId = id;
  task->enabled = true;
  task->totalStages = total;
  task->completedStages = done;
  return task;
}

class ToDDailyTaskTest : public vorltest::EngineTest {
 protected:
  // The order matters. The server must be running before its base URL is handed to the backend,
  // and MakeBackend fills stats through the pointer, so the service can take both only afterwards.
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    sandbox::InstallToDPlayerRoutes(server);
    ASSERT_TRUE(server.Start());
    backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server.baseUrl(), 2, &stats);
    // The lambda reads ownTarget at each call, so a test switches between voter and chosen player
    // by setting the member, without wiring the service again.
    service.SetupDependencies(backend, stats, [this] { return ownTarget; });
  }
  // The service is cleared while the backend and the server still exist, and the module config is
  // reset so that the tasks installed here do not reach the next test.
  void TearDown() override {
    service.Clear();
    configtest::ResetModules();
    server.Stop();
    vorltest::EngineTest::TearDown();
  }
  // Puts the tasks into the module config first, because Initialize builds the service's list from
  // there.
  void Tasks(std::vector<std::shared_ptr<Vorl::Config::ToDDailyTaskData>> tasks) {
    auto config = std::make_shared<Vorl::Config::ToDConfig>();
    config->tasks = std::move(tasks);
    configtest::SetModule(config);
    service.Initialize();
  }
  // Gives 0 when no task is active, so a test task must not use 0 as its id.
  uint32_t Active() const { return service.GetActiveTask() ? service.GetActiveTask()->taskId : 0; }
  std::shared_ptr<Vorl::DailyTask> Find(uint32_t id) const { return service.dailyTaskContext()->FindTask(id); }

  sandbox::Sandbox server;
  Vorl::Network::BackendConnection* backend = nullptr;
  Vorl::PlayerStats* stats = nullptr;
  bool ownTarget = false;
  ToDDailyTaskService service;
};

TEST_F(ToDDailyTaskTest, TheVotersGetTask22AndTheChosenPlayerARegularTask) {
  // Task 6 is already complete, which leaves 22 and 5 open. Task 22 stands first in the list, yet
  // 5 is expected, so list order alone does not decide the pick.
  Tasks({ToDTask(22), ToDTask(5), ToDTask(6, 2)});
  EXPECT_EQ(Active(), 5u) << "after the list is built: the first open regular task";
  EXPECT_EQ(service.GetStatisticPlc(), "5");

  ownTarget = false;
  service.TrySetTaskBySpinTarget(true);
  EXPECT_EQ(Active(), 22u) << "a voter on another's answer";
  ownTarget = true;
  service.TrySetTaskBySpinTarget(true);
  EXPECT_EQ(Active(), 5u) << "the chosen player while the others vote";
  ownTarget = false;
  service.TrySetTaskBySpinTarget(false);
  EXPECT_EQ(Active(), 5u) << "after the spin";

  // Completing the active task forgets it, names it as text and picks the next open one.
  std::vector<std::string> completed;
  service.onQuestCompleted.Add([&](const std::string& id) { completed.push_back(id); });
  Vorl::Network::Events::ToDTaskProgress progress;
  progress.taskId = 5;
  // Reaching the total of 2 stages is what completes the task; the same record is then reused with
  // other ids, so the stage count stays at 2 for tasks 99 and 22.
  progress.completedStages = 2;
  service.UpdateTaskData(progress);
  EXPECT_EQ(completed, (std::vector<std::string>{"5"}));
  EXPECT_EQ(Active(), 22u) << "task 22 as the only open one is picked in every phase";
  progress.taskId = 99;
  service.UpdateTaskData(progress);  // an unknown task changes nothing
  progress.taskId = 22;
  service.UpdateTaskData(progress);
  EXPECT_EQ(completed, (std::vector<std::string>{"5", "22"}));
  service.TrySetTaskBySpinTarget(true);
  EXPECT_EQ(Active(), 0u) << "with every task done nothing is picked again";
}

TEST_F(ToDDailyTaskTest, AddedTasksAreNewUntilTheDialogShowsAndReachTheNextBuild) {
  // The one configured task is complete, so the task that becomes active below can come only from
  // the added quests.
  Tasks({ToDTask(5, 2)});
  int counts = 0;
  service.onChangedQuestCount.Add([&] { ++counts; });
  Vorl::Network::Events::ToDAddQuests added;
  // The event holds tasks by value, so the helper's task is copied into it.
  added.tasks.push_back(*ToDTask(7));
  service.OnQuestsAdded(added);
  EXPECT_TRUE(service.isNewTasksAvailable());
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(Active(), 7u);
  ASSERT_NE(Find(7), nullptr);
  service.SetupNewTasksRead();
  EXPECT_FALSE(service.isNewTasksAvailable());

  service.Initialize();  // the next options load builds the list from the module's, which kept the task
  EXPECT_NE(Find(7), nullptr);
}

TEST_F(ToDDailyTaskTest, ARewardIsCollectedOnceThroughTheServerAndARefusalKeepsTheTask) {
  // Both tasks start complete, and their ids follow the rows: 5 is granted, then ++id moves on to
  // 6, which is refused.
  Tasks({ToDTask(5, 2), ToDTask(6, 2)});
  struct Row {
    const char* name;
    bool refused;
  } rows[] = {{"granted", false}, {"refused", true}};
  uint32_t id = 5;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The error answer is set from the second row on and is not taken back within the test, so a
    // granted row has to come before the refused one.
    if (row.refused) server.SetAnswer("api/TruthOrDare/GetQuestReward", sandbox::Answer::Error(500, 500, "sandbox: down"));
    bool done = false;
    std::string failed;
    ASSERT_NE(Find(id), nullptr);
    service.GetTaskReward(Find(id)->taskData(), [&] { done = true; }, [&](const std::string& e) { failed = e; });
    // Waits for either callback, so a refusal ends the wait as well; the 600 keeps a lost answer
    // from hanging the test.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return done || !failed.empty(); }, 600));
    auto sent = server.LastRequest("api/TruthOrDare/GetQuestReward");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Json().value("id", 0u), id);
    EXPECT_EQ(done, !row.refused);
    EXPECT_EQ(failed, row.refused ? "Can't Get Task Reward" : "");
    EXPECT_EQ(Find(id) == nullptr, !row.refused) << "a granted task leaves the list, a refused one stays";
    ++id;
  }
  // One request for each row, so the refused one was not sent again.
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/GetQuestReward"), 2);
}

}  // namespace
