// The event competition's result dialog against the sandbox: what it says with and without a
// prize, and its one button, which always tells the server and adds the prizes only when the
// server took the result: its coins as the answer's status tells them, once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/RatingRecords.h"
#include "dialogs/progress/EventContestCompetitionRewardsDialog.h"
#include "notifications/RewardsController.h"
#include "sandbox/NotificationWorld.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::EventContestCompetitionRewardsDialog;

// One table-driven test sends a contest result along its whole path: the result's JSON goes into
// the modules' config, the dialog shows it, a click asks the server for the reward, and the
// player's coins and chances are compared with the row. The config is one shared instance, so it
// is reset on both sides of a test. The player's stats and the server's request count carry over
// between rows, so coins are put back, chances are measured as a gain and requests are counted as
// a running total.
class CompetitionRewardsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::Config::ModulesConfig::instance().Reset();
    StartBackend();
    sandbox::InstallNotificationRoutes(*server, world);
    game = std::make_unique<Vorl::Game>();
    game->rewardsController->SetupDependencies(playerStats, backend, nullptr);
    // The manager gets a bare pointer to the game, which is why TearDown lets the base class
    // finish before it destroys the game.
    manager->SetupDependencies(game.get());
  }
  void TearDown() override {
    Vorl::Config::ModulesConfig::instance().Reset();
    DialogTest::TearDown();
    game.reset();
  }
  static void Announce(const std::string& result) {
    Vorl::Config::ModulesConfig::instance().UpdateModules({Vorl::Config::Module{"rewards", true, {result}}});
  }

  sandbox::NotificationWorld world;
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(CompetitionRewardsDialogTest, TheButtonAlwaysTellsTheServerAndAddsPrizesOnlyWhenItAgrees) {
  struct Row {
    const char* name;
    bool prizes;
    bool serverAgrees;
    const char *placeText, *buttonText;
    // An absolute amount, because each row starts from 1'000 coins; `chancesGained` is a
    // difference, because chances are not put back.
    uint64_t coinsAfter;
    uint64_t chancesGained;
    bool failureLogged;
  };
  const std::vector<Row> rows = {
      {"a prize taken", true, true, "Reward for 3 place in the contest!", "Take", 1'500, 2, false},
      {"no prize: the result is still sent", false, true, "You have not reached the prize!", "Close", 1'000, 0, false},
      {"the server refuses: nothing is added", true, false, "Reward for 3 place in the contest!", "Take", 1'000, 0, true},
  };
  int sent = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The server pays the prize's coins before it answers, so the answer's status holds them.
    sandbox::Answer::SetStatusMoney(1'000);
    playerStats->money().Replace(1'000);
    // Read afresh for each row: the first row adds 2 chances, and they are still there when the
    // later rows run.
    const uint64_t chances = playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance);
    world.rewardsSucceed = r.serverAgrees;
    // The same 500 that the announced prize lists: 1'000 + 500 gives the expected 1'500, while
    // adding the listed coins on top of the status would show 2'000.
    world.rewardCoins = r.prizes ? 500 : 0;
    Announce(r.prizes ? R"({"eventContest":{"title":"Autumn fair","id":5,"place":3,"prizes":{"products":[{"id":1,"count":500},{"id":3,"count":2}]}}})"
                      : R"({"eventContest":{"title":"Autumn fair","id":5,"place":118}})");
    auto* dialog = Show<EventContestCompetitionRewardsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_titleText"), "Autumn fair");
    EXPECT_EQ(TextOf(dialog, "_placeRewardText"), r.placeText);
    EXPECT_EQ(TextOf(dialog, "_buttonText"), r.buttonText);
    EXPECT_EQ(Shown(dialog, "_bottomPanel"), r.prizes);
    LogCapture log;
    Click(dialog, "_button");
    // No step runs between the two clicks, so the second one comes before any answer can be
    // handled.
    Click(dialog, "_button");
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<EventContestCompetitionRewardsDialog>() == nullptr; }, 900));
    Settle();
    // The server's count is not cleared between rows, so 1, 2 and 3 are expected in turn, the
    // refused row included.
    sent += 1;
    EXPECT_EQ(server->RequestCount("api/rewards/get"), sent) << "a double tap sends once";
    EXPECT_EQ(playerStats->money().value(), r.coinsAfter) << "the coins show once";
    EXPECT_EQ(playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance), chances + r.chancesGained) << "the other products";
    EXPECT_EQ(log.Contains("Take rewards failed: RewardsGetRequest is failed"), r.failureLogged);
    EXPECT_NE(EventContestCompetitionRewardsDialog::Announced(), nullptr) << "the module keeps its record";
    Step(150);  // the hidden dialog goes
  }
}

}  // namespace
}  // namespace vorltest::dialogs
