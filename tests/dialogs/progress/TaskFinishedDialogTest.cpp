// The finished-task popup against the sandbox: its take finishes the task on the server once
// however often pressed, the task leaves the list at once, and the popup closes a second after
// the reward's flight; a refusal puts the task back and says so. The take's interstitial follows
// at most once every five minutes and never for fewer than ten coins.
#include <gtest/gtest.h>

#include <string>

#include "core/utils/text/DateUtils.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/progress/TaskFinishedDialog.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiControls.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/TimerBase.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::TaskFinishedDialog;
using Vorl::FeatureDialogs::TaskFinishedDialogContent;

Vorl::Task FinishedTask(uint32_t id, uint64_t coins) {
  Vorl::Task task;
  task.taskId = id;
  task.title = "Task " + std::to_string(id);
  task.isFinished = true;
  task.prizes.push_back(Vorl::Products(Vorl::ProductType::Coins, coins));
  return task;
}

class TaskFinishedDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    playerStats->SetupDependencies(backend, nullptr);
    playerStats->tasks().SetupDependencies(backend);
    engine::Preferences::DeleteKey(TaskFinishedDialogContent::kAdsRepeatTimeKey);
  }
  void TearDown() override {
    Vorl::Widgets::TimerBase::SetClockForTests(nullptr);
    DialogTest::TearDown();
  }
  TaskFinishedDialogContent* Content() const {
    auto* dialog = Visible<TaskFinishedDialog>();
    engine::SceneObject* root = dialog ? dialog->view()->sceneObject() : nullptr;
    return root ? root->FindComponentInChildren<TaskFinishedDialogContent>() : nullptr;
  }
};

TEST_F(TaskFinishedDialogTest, TheTakeFinishesTheTaskOnceAndThePopupClosesAfterTheFlight) {
  struct Row {
    const char* name;
    bool refused;
  };
  for (const Row& row : {Row{"taken", false}, Row{"refused", true}}) {
    SCOPED_TRACE(row.name);
    playerStats->tasks().tasks = {FinishedTask(4, 50), FinishedTask(5, 20)};
    if (row.refused) server->SetAnswer("api/tasks/finish", sandbox::Answer::Error(500, 500, "Task is not finished yet"));
    else server->SetAnswer("api/tasks/finish", sandbox::Answer::Envelope({{"newTasks", nlohmann::json::array()}, {"has_tasks", 1}}));
    const int before = server->RequestCount("api/tasks/finish");
    ASSERT_NE(Show<TaskFinishedDialog>(std::any(FinishedTask(4, 50))), nullptr);
    Step(10);
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->taskTitleText()->text(), "«Task 4»");
    EXPECT_EQ(Content()->rewardCountText()->text(), "50");
    LogCapture log;
    Content()->okButton()->Click();
    Content()->okButton()->Click();
    EXPECT_EQ(playerStats->tasks().tasks.size(), 1u) << "the task leaves the list at once";
    EXPECT_FALSE(Content()->okButton()->interactable());
    ASSERT_TRUE(WaitForRequests("api/tasks/finish", before + 1));
    Settle(30);
    EXPECT_EQ(server->RequestCount("api/tasks/finish"), before + 1) << "one request however often pressed";
    EXPECT_EQ(log.Contains("the task was not taken:"), row.refused);
    EXPECT_EQ(playerStats->tasks().tasks.size(), row.refused ? 2u : 1u) << "a refused task is back in the list";
    // The flight lands and a second later the popup goes.
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<TaskFinishedDialog>() == nullptr; }, 600)) << "the popup stayed";
    Step(150);
  }
}

TEST_F(TaskFinishedDialogTest, TheInterstitialFollowsAtMostOnceInFiveMinutesAndNeverForFewerThanTenCoins) {
  int64_t now = 1'700'000'000;
  Vorl::Widgets::TimerBase::SetClockForTests([&] { return Vorl::Utils::DateUtils::ConvertToDateTime(now); });
  struct Row {
    const char* name;
    uint64_t coins;
    int64_t lastAdSecondsAgo;  // < 0: none yet
    bool can;
  };
  const Row rows[] = {
      {"5 coins", 5, -1, false},
      {"10 coins", 10, -1, true},
      {"50 coins, none yet", 50, -1, true},
      {"50 coins, one a minute ago", 50, 60, false},
      {"50 coins, one five minutes ago", 50, 300, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Preferences::DeleteKey(TaskFinishedDialogContent::kAdsRepeatTimeKey);
    // The stored time is when the next may follow: five minutes after the last.
    if (row.lastAdSecondsAgo >= 0)
      engine::Preferences::SetString(TaskFinishedDialogContent::kAdsRepeatTimeKey, std::to_string(now - row.lastAdSecondsAgo + 300));
    ASSERT_NE(Show<TaskFinishedDialog>(std::any(FinishedTask(4, row.coins))), nullptr);
    Step(10);
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->AdsCanShow(), row.can);
    Visible<TaskFinishedDialog>()->view()->Hide();
    Step(150);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
