// The rating medal dialogs of one load against the sandbox: the first dialog's button asks the
// server to take the load's rewards, the others of that load take their medal without asking
// again once it agreed; a new load asks anew, and a refusal lets the next dialog ask again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/progress/RatingRewardsDialog.h"
#include "net/records/MastersRecords.h"
#include "net/records/RatingRecords.h"
#include "notifications/RewardsController.h"
#include "sandbox/NotificationWorld.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::RatingRewardsBatch;
using Vorl::FeatureDialogs::RatingRewardsDialog;

// Walks one table of dialogs against a Game whose rewards controller talks to the sandbox backend.
// Each row opens a dialog, presses its button twice, waits for it to close and then compares the
// running request count and the log. Rows with the same load number are handed the same
// RatingRewardsBatch, the only thing that ties one dialog's take to the next. The batches and the
// server's count carry over from row to row, so the order of the rows is part of the test.
class RatingRewardsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::Config::ModulesConfig::instance().Reset();
    StartBackend();
    sandbox::InstallNotificationRoutes(*server, world);
    game = std::make_unique<Vorl::Game>();
    game->rewardsController->SetupDependencies(playerStats, backend, nullptr);
    manager->SetupDependencies(game.get());
  }
  void TearDown() override {
    Vorl::Config::ModulesConfig::instance().Reset();
    DialogTest::TearDown();
    // The manager was given a raw pointer to the game, so the game goes only after the base
    // teardown has run.
    game.reset();
  }
  static RatingRewardsDialog::ShowParameters Reward(int place, std::shared_ptr<RatingRewardsBatch> batch) {
    auto reward = std::make_shared<Vorl::Config::RatingsRewardByInterval>();
    reward->interval = Vorl::Config::RatingTopInterval::Week;
    reward->place = place;
    reward->medal = std::make_shared<Vorl::Config::AchievementMedal>();
    RatingRewardsDialog::ShowParameters parameters;
    parameters.rewardByInterval = reward;
    parameters.batch = std::move(batch);
    return parameters;
  }

  sandbox::NotificationWorld world;
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(RatingRewardsDialogTest, OneLoadsDialogsShareOneTakeAndANewLoadAsksAgain) {
  struct Row {
    const char* name;
    int load;
    bool serverAgrees;
    int requestsAfter;
    bool failureLogged;
  };
  const std::vector<Row> rows = {
      {"the load's first dialog asks the server", 1, true, 1, false},
      {"its second takes the medal without asking", 1, true, 1, false},
      {"a new load asks anew", 2, true, 2, false},
      {"a refused take is told", 3, false, 3, true},
      {"and the load's next dialog asks again", 3, true, 4, false},
  };
  // Rows index this by their load number, 1 to 3, hence four entries.
  std::vector<std::shared_ptr<RatingRewardsBatch>> loads(4);
  for (auto& load : loads) load = std::make_shared<RatingRewardsBatch>();
  int place = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    world.rewardsSucceed = r.serverAgrees;
    auto* dialog = Show<RatingRewardsDialog>(std::any(Reward(place++, loads[static_cast<size_t>(r.load)])));
    ASSERT_NE(dialog, nullptr);
    // The post-increment in the Show call has already moved place on, so place - 1 is this
    // dialog's own: the first row shows 1 with place at 2.
    EXPECT_EQ(TextOf(dialog, "_description"), "You took " + std::to_string(place - 1) + " place in the ranking week!");
    LogCapture log;
    Click(dialog, "_okButton");
    Click(dialog, "_okButton");
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<RatingRewardsDialog>() == nullptr; }, 900));
    Settle();
    // The count runs over the whole table: 1, 1, 2, 3, 4. The refused take of the fourth row is a
    // request too, so the retry makes four.
    EXPECT_EQ(server->RequestCount("api/rewards/get"), r.requestsAfter);
    EXPECT_EQ(log.Contains("Take rewards failed: "), r.failureLogged);
    Step(150);  // the hidden dialog goes
  }
}

}  // namespace
}  // namespace vorltest::dialogs
