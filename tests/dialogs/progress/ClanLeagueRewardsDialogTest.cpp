// The club league's result dialog, opened by the lobby's prize notice against the sandbox: what it
// says for a prize, a prize in a low subgroup and no prize, and its one button, which books the
// prizes at once and tells the server once however often it is pressed (the server's own count of
// coins then comes with its answer).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Ui.h"
#include "net/records/LeagueRecords.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "notifications/LazyNotificationController.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::ClanLeagueRewardsDialog;

// Takes the club league's result dialog through its whole path: a reward is put into the player's
// league data, the lobby's prize notice comes on and its action opens the dialog, and the button
// books the prizes and reports to the server. The fixture ties one game, the player's stats, the
// dialog manager and the sandbox server together, and the tests read the results from all of them.
// The notice has to be activated before the status change is raised, and is deactivated once the
// dialog has closed.
class ClanLeagueRewardsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    playerStats->SetupDependencies(backend, nullptr);
    // The server answers each prize request with success, so the tests follow the path on which
    // the prizes are granted.
    server->SetAnswer("api/clan/get_prizes", sandbox::Answer::Envelope({{"success", true}}));
    game = std::make_unique<Vorl::Game>();
    game->playerStats = playerStats;
    // The manager is given a plain pointer, and the fixture keeps ownership of the game.
    manager->SetupDependencies(game.get());
  }
  void TearDown() override {
    // The providers were made from the game's pointer, so they go first; the game goes last, after
    // the base class has taken down what it set up.
    providers.clear();
    configtest::ResetModules();
    DialogTest::TearDown();
    game.reset();
  }
  // The club league's prize notice, on once the player has a reward.
  Vorl::BaseLazyNotificationProvider& PrizeNotice() {
    // The first call finds nothing, builds the providers and searches again. Later calls return
    // the same provider, so a test can deactivate the notice it activated earlier.
    for (auto& p : providers)
      if (p->type() == "LazyNotificationProviderClanLeaguePrize") return *p;
    providers = Vorl::MakeLazyNotificationProviders(game.get());
    return PrizeNotice();
  }

  // The result of the club's second place, with coins, opened by the prize notice.
  ClanLeagueRewardsDialog* OpenPrize() {
    Vorl::ClanLeagueData& league = playerStats->clanLeague();
    // Clearing first leaves exactly one reward, whatever an earlier row left behind.
    league.clanLeagueRewards.clear();
    Vorl::ClanLeagueRewards reward;
    reward.json.text = R"({"level":{"place":2,"leagueId":3,"leagueLevel":1},"prizes":{"products":[{"productId":1,"count":500}]}})";
    league.clanLeagueRewards.push_back(reward);
    Vorl::BaseLazyNotificationProvider& notice = PrizeNotice();
    notice.Activate();
    league.statusChanged.Invoke();
    notice.notification.activateAction();
    // The dialog does not have to appear at once, so up to 300 frames are allowed. The result is
    // null if it has not appeared by then, which callers check.
    engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() != nullptr; }, 300);
    return Visible<ClanLeagueRewardsDialog>();
  }

  // Declared before the providers, the game is also destroyed after them, since members go in
  // reverse order.
  std::unique_ptr<Vorl::Game> game;
  std::vector<std::unique_ptr<Vorl::BaseLazyNotificationProvider>> providers;
};

// The taken prizes fly to their counters first. A season pass holding a reward then shows its
// panel in place of the button and the dialog waits for the pass's button, which closes it; without
// one the dialog closes a second after the flight.
TEST_F(ClanLeagueRewardsDialogTest, AfterThePrizesFlightThePassPanelWaitsWhenThePassHoldsARewardElseTheDialogCloses) {
  engine::SceneObject::Create("prizes", engine::Ui::canvas())->MakeComponent<Vorl::Widgets::FlyingPrizesAnimator>();
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  for (bool passReward : {false, true}) {
    SCOPED_TRACE(passReward ? "the pass holds a reward" : "no pass reward");
    auto& registry = Vorl::Config::ModulesConfig::instance();
    registry.Setup();
    // The two rows differ only in hasReward, and the module is in place before the dialog opens.
    registry.UpdateModules({{"vorl_pass", true,
                             {std::string(R"({"seasonInfo":{"name":"Season 12","seasonId":12,"levelId":3,"hasReward":)") +
                              (passReward ? "true" : "false") + "}}"}}});
    auto* dialog = OpenPrize();
    ASSERT_NE(dialog, nullptr);
    Step(30);
    Click(dialog, "_okButton");
    EXPECT_EQ(Visible<ClanLeagueRewardsDialog>(), dialog) << "the dialog stays while the prizes fly";
    if (!passReward) {
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() == nullptr; }, 900));
    } else {
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return Shown(dialog, "_vorlPassPanel"); }, 900));
      EXPECT_FALSE(Shown(dialog, "_bottomPanel"));
      // Three seconds is well past the one second after which a dialog without the pass panel
      // would close.
      Step(180);
      EXPECT_EQ(Visible<ClanLeagueRewardsDialog>(), dialog) << "the pass panel waits";
      Click(dialog, "_vorlPassButton");
      ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() == nullptr; }, 300));
    }
    Settle();
    EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty());
    PrizeNotice().Deactivate();
    Step(150);
  }
  // One request for each of the two rows: pressing the pass's button closes the dialog without a
  // second report.
  EXPECT_EQ(server->RequestCount("api/clan/get_prizes"), 2);
}

TEST_F(ClanLeagueRewardsDialogTest, ThePrizeNoticeOpensTheResultAndItsButtonTakesThePrizesOnce) {
  struct Row {
    const char* name;
    const char* reward;
    const char *placeText, *buttonText;
    bool productsShown;
    uint64_t coinsAfter;
  };
  // The first two rows both carry a prize, but league level 1 offers "Get reward" and level 4 only
  // "Close", though its coins are booked all the same. The last row has no prizes, so its products
  // panel stays hidden.
  const std::vector<Row> rows = {
      {"a prize", R"({"level":{"place":2,"leagueId":3,"leagueLevel":1},"prizes":{"products":[{"productId":1,"count":500}]}})",
       "Сongratulations! You get reward for <color=#f22c4c>2 place</color> in League!", "Get reward", true, 1'500},
      {"a prize in a low subgroup still closes, and is taken", R"({"level":{"place":1,"leagueId":3,"leagueLevel":4},
       "prizes":{"products":[{"productId":1,"count":200}]}})",
       "Сongratulations! You get reward for <color=#f22c4c>1 place</color> in League!", "Close", true, 1'200},
      {"no prize", R"({"level":{"place":41,"leagueId":3,"leagueLevel":2}})",
       "Unfortunately, you did not take the prize place. Next time, score more points to win and receive a reward", "Close", false,
       1'000},
  };
  // The server's count is not cleared between rows, so the expected number grows by one with each,
  // the row without a prize included.
  int sent = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts from 1,000 coins, so a prize of 500 must give 1,500, one of 200 gives 1,200,
    // and no prize leaves 1,000.
    playerStats->money().Replace(1'000);
    Vorl::ClanLeagueData& league = playerStats->clanLeague();
    league.clanLeagueRewards.clear();
    Vorl::ClanLeagueRewards reward;
    reward.json.text = r.reward;
    league.clanLeagueRewards.push_back(reward);
    Vorl::BaseLazyNotificationProvider& notice = PrizeNotice();
    notice.Activate();
    league.statusChanged.Invoke();
    ASSERT_TRUE(notice.active) << "the notice comes on with the reward";
    notice.notification.activateAction();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() != nullptr; }, 300));
    auto* dialog = Visible<ClanLeagueRewardsDialog>();
    // The place is read from the reward before the button is pressed, because taking the prize
    // empties this list.
    EXPECT_EQ(TextOf(dialog, "_cupsCountText"), std::to_string(league.clanLeagueRewards[0].readOnly()->LeagueRewardsLevel()->place()));
    EXPECT_EQ(TextOf(dialog, "_placeRewardText"), r.placeText);
    EXPECT_EQ(TextOf(dialog, "_buttonText"), r.buttonText);
    EXPECT_EQ(Shown(dialog, "productsPanel"), r.productsShown);
    Click(dialog, "_okButton");
    // No frame is stepped between the press and this check, so the coins must be added within the
    // press itself.
    EXPECT_EQ(playerStats->money().value(), r.coinsAfter) << "the prizes are booked at once";
    Click(dialog, "_okButton");
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() == nullptr; }, 900));
    Settle();
    sent += 1;
    EXPECT_EQ(server->RequestCount("api/clan/get_prizes"), sent) << "a double tap sends once";
    EXPECT_TRUE(league.clanLeagueRewards.empty()) << "the reward is taken";
    notice.Deactivate();
    Step(150);  // the hidden dialog goes
  }
}

TEST_F(ClanLeagueRewardsDialogTest, TappedTwiceTheNoticeOpensOneResultThatTellsTheServerOnce) {
  Vorl::ClanLeagueData& league = playerStats->clanLeague();
  Vorl::ClanLeagueRewards reward;
  reward.json.text = R"({"level":{"place":2,"leagueId":3,"leagueLevel":1},"prizes":{"products":[{"productId":1,"count":500}]}})";
  league.clanLeagueRewards.push_back(reward);
  Vorl::BaseLazyNotificationProvider& notice = PrizeNotice();
  notice.Activate();
  league.statusChanged.Invoke();
  ASSERT_TRUE(notice.active);
  notice.notification.activateAction();
  // The second tap comes before any frame has run, while the first result may still be loading.
  notice.notification.activateAction();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() != nullptr; }, 300));
  Step(30);
  const auto& type = Vorl::UI::UiTypes::Of<ClanLeagueRewardsDialog>();
  // A dialog can be visible, still loading or waiting in the queue, so all three places are
  // counted; a duplicate in any of them would make the sum 2.
  size_t present = 0;
  for (auto* m : manager->visibleDialogs()) present += type.IsExactTypeOf(m);
  for (auto* m : manager->loadingDialogs()) present += type.IsExactTypeOf(m);
  for (const auto& q : manager->queuedDialogs()) present += type.IsExactTypeOf(q.dialog.get());
  EXPECT_EQ(present, 1u) << "one result, however often it was asked for";
  Click(Visible<ClanLeagueRewardsDialog>(), "_okButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<ClanLeagueRewardsDialog>() == nullptr; }, 900));
  Settle();
  Step(150);
  // The extra frames after closing give a queued second result time to appear if there were one.
  EXPECT_EQ(Visible<ClanLeagueRewardsDialog>(), nullptr) << "no second result follows";
  EXPECT_EQ(server->RequestCount("api/clan/get_prizes"), 1);
  notice.Deactivate();
}

}  // namespace
}  // namespace vorltest::dialogs
