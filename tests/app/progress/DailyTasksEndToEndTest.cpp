// The daily tasks against the sandbox's season as the app runs them: the player's vorls in a room
// move the vorl tasks on by the server's pushes, a finished task is collected once however often
// it is pressed, the coins arrive, and a refused collect leaves the task collectable.
#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"
#include "data/player/PlayerStats.h"
#include "progress/pass/DailyTaskController.h"
#include "sandbox/SeasonRoutes.h"

namespace startup_test {
namespace {

using Vorl::DailyTaskStatus;
using Vorl::DailyTaskType;

class DailyTasksEndToEndTest : public RoomScreenTableTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.botAnswerDelay = 1000;
    options.timeoutAnswer = 2;
  }
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    season = sandbox::SeasonWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallSeasonRoutes(server, socket, season);
    table->onVorl = [this](uint64_t receiverId) {
      if (receiverId == world.player.userId) season->PlayerGotVorl(socket);
    };
  }
  Vorl::DailyTaskController& Tasks() { return *initializer->game().dailyTaskController; }
  std::shared_ptr<Vorl::DailyTask> Task(uint32_t id) {
    auto* list = Tasks().GetDailyTaskContext(DailyTaskType::Regular);
    return list ? list->FindTask(id) : nullptr;
  }
  int Stages(uint32_t id) {
    auto task = Task(id);
    return task ? Vorl::ShortDataOf(task->taskData().get())->GetCompletedStages() : -1;
  }
  // A bot spins to the player and says yes: the player's vorl.
  void GetVorl() {
    const uint64_t bot = SomeBot();
    ASSERT_NE(bot, 0u);
    ASSERT_TRUE(StepUntil([&] { return table->phase() == sandbox::RoomTable::Phase::Idle; }, 900));
    table->StartRound(bot);
    table->Spin(world.player.userId);
    ASSERT_TRUE(StepUntil([&] { return table->phase() == sandbox::RoomTable::Phase::Answers; }, 900));
    ASSERT_EQ(table->Answer(bot, 2), "");
  }

  std::shared_ptr<sandbox::SeasonWorld> season;
};

TEST_F(DailyTasksEndToEndTest, VorlsInARoomFinishATaskThatIsCollectedOnce) {
  EnterTable();
  ASSERT_TRUE(Task(1)) << "the vorl task is shown";
  EXPECT_EQ(Task(1)->status(), DailyTaskStatus::inProgress);
  for (int i = 1; i <= 3; ++i) {
    GetVorl();
    ASSERT_TRUE(StepUntil([&] { return Stages(1) == i; }, 600)) << "vorl " << i << " did not move the task on: " << Stages(1);
  }
  EXPECT_EQ(Task(1)->status(), DailyTaskStatus::tasksCompleted);
  EXPECT_EQ(Stages(4), 3) << "the other vorl task counts too";
  EXPECT_EQ(Tasks().GetDailyTaskContext(DailyTaskType::Regular)->completedCount(), 1);

  const uint64_t coinsBefore = initializer->game().playerStats->money().value();
  // Pressed twice before the answer: one request, one reward.
  Task(1)->CollectReward();
  Task(1)->CollectReward();
  ASSERT_TRUE(StepUntil([&] { return Task(1)->status() == DailyTaskStatus::rewardCollected; }, 600)) << "never collected";
  Step(30);
  EXPECT_EQ(server.RequestCount("api/dailytasks/accept_reward"), 1);
  EXPECT_EQ(season->rewardsCredited, 1);
  EXPECT_EQ(season->refusals, 0);
  EXPECT_EQ(initializer->game().playerStats->money().value(), coinsBefore + 50) << "the task's coins";
  EXPECT_EQ(Tasks().GetDailyTaskContext(DailyTaskType::Regular)->medals(), 1);
  EXPECT_TRUE(Task(1)) << "a collected daily task stays shown";
}

TEST_F(DailyTasksEndToEndTest, ARefusedCollectLeavesTheTaskToCollectAgain) {
  EnterTable();
  // The client believes the task done; the server does not.
  ASSERT_TRUE(Task(3));
  Vorl::ShortDataOf(Task(3)->taskData().get())->SetCompletedStages(1);
  Task(3)->UpdateTaskStatus(false);
  Task(3)->CollectReward();
  ASSERT_TRUE(StepUntil([&] { return season->refusals == 1; }, 600));
  Step(30);
  EXPECT_EQ(Task(3)->status(), DailyTaskStatus::tasksCompleted) << "still collectable";
  EXPECT_FALSE(Tasks().IsCollecting(DailyTaskType::Regular, 3)) << "the refusal ends the request";
  EXPECT_EQ(Tasks().GetDailyTaskContext(DailyTaskType::Regular)->medals(), 0);
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

TEST_F(DailyTasksEndToEndTest, ASecondInitializeStillHearsEachPushOnce) {
  EnterTable();
  // A second options load without a clear between.
  Tasks().Initialize();
  auto* list = Tasks().GetDailyTaskContext(DailyTaskType::Regular);
  ASSERT_TRUE(list);
  int heard = 0;
  list->onProgressUpdate.Add([&](uint32_t id) { heard += id == 1 ? 1 : 0; });
  GetVorl();
  ASSERT_TRUE(StepUntil([&] { return Stages(1) == 1; }, 600));
  Step(30);
  EXPECT_EQ(heard, 1) << "the progress push was applied more than once";
}

}  // namespace
}  // namespace startup_test
