// The procedural homes' league banners with a tour's prize waiting, as the player meets them: the
// league banner opens the league's reward dialog and the club league banner the club league's
// with its first pending reward (counted as the club league opened for its prize); either banner
// shows its state anew once the dialog hides.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup/StartupTestSupport.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "dialogs/progress/LeagueRewardDialog.h"
#include "engine/ui/UiControls.h"
#include "net/records/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "sandbox/MiniGamesRoutes.h"
#include "sandbox/Sandbox.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/procedural/ProceduralLeagueComponents.h"

namespace Vorl::ProceduralLeaguePrize {

class ProceduralLeaguePrizeEndToEndTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The run script starts the procedural edition as this bundle.
    setenv("VORL_BUNDLE_ID", "com.vorlroom.web", 1);
    games.ownUserId = world.player.userId;
    sandbox::InstallMiniGamesRoutes(server, socket, games);
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
  }
  void TearDown() override {
    StopApp();
    unsetenv("VORL_BUNDLE_ID");
    StartupTest::TearDown();
  }
  bool ScreenUp(const std::string& name) const { return CurrentScreen() == name && !LoadingVisible(); }
  static engine::SceneObject* Shown(const std::string& name) {
    for (auto* root : engine::Scene::roots()) {
      std::vector<engine::SceneObject*> stack{root};
      while (!stack.empty()) {
        auto* object = stack.back();
        stack.pop_back();
        if (!object->isActiveInTree()) continue;
        if (object->name() == name) return object;
        stack.insert(stack.end(), object->children().begin(), object->children().end());
      }
    }
    return nullptr;
  }
  static bool Press(const std::string& name) {
    auto* object = Shown(name);
    auto* button = object ? object->FindComponentInChildren<engine::Button>() : nullptr;
    if (!button) return false;
    button->Click();
    return true;
  }
  static Procedural::PLeagueWidget* Banner(const std::string& name) {
    auto* object = Shown(name);
    return object ? object->FindComponent<Procedural::PLeagueWidget>() : nullptr;
  }
  UI::IDialogViewModel* ShownDialog(const UI::UiTypePtr type) const {
    for (auto* m : uiManager->visibleDialogs())
      if (type->IsExactTypeOf(m)) return m;
    return nullptr;
  }
  void ToHome() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromLobby") || ScreenUp("LobbyScreen"); }, 1800)) << CurrentScreen();
    if (!ScreenUp("CarromLobby")) {
      ASSERT_TRUE(StepUntil([] { return UI::FacadeConfig::MiniGamesWithGames(); }, 900));
      UI::VorlUI::instance()->OpenLobbyScreen();
    }
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromLobby"); }, 1800)) << CurrentScreen();
    // The start-up's own dialogs go first.
    Step(120);
    for (auto* model : uiManager->visibleDialogs())
      if (model && model->view()) model->view()->Hide();
    ASSERT_TRUE(StepUntil([&] { return uiManager->visibleDialogs().empty(); }, 600));
  }
  // Hides the dialog on display once the pending reward is gone from the player's state without a
  // word of it: only the dialog's hide can make the banner look again.
  void HideAfterSilentCollect(UI::IDialogViewModel* dialog, const std::function<void()>& dropReward) {
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->view(), nullptr);
    dropReward();
    dialog->view()->Hide();
  }

  sandbox::MiniGamesWorld games;
};

TEST_F(ProceduralLeaguePrizeEndToEndTest, APrizeBannerOpensItsRewardDialogAndShowsItsStateAnewWhenItHides) {
  ASSERT_NO_FATAL_FAILURE(ToHome());

  // The league's tour: the banner offers the prize; the press opens the league's reward dialog.
  playerStats->league().rewards.push_back(Reward{{R"({"prevLeagueId":1,"lastPlace":2,"isPassingScore":true})"}});
  playerStats->league().SetStatus(LeagueStatus::waitingResults);
  ASSERT_TRUE(StepUntil([&] { return Banner("LeagueWidget") && Banner("LeagueWidget")->leagueName() == "Reward!"; }, 600));
  const UI::UiTypePtr leagueDialog = &UI::UiTypes::Of<FeatureDialogs::LeagueRewardDialog>();
  ASSERT_TRUE(StepUntil([&] { return Press("LeagueWidget") && ShownDialog(leagueDialog); }, 600)) << "no league reward dialog";
  Step(30);
  HideAfterSilentCollect(ShownDialog(leagueDialog), [&] { playerStats->league().rewards.clear(); });
  EXPECT_TRUE(StepUntil([&] { return !ShownDialog(leagueDialog) && Banner("LeagueWidget") && Banner("LeagueWidget")->leagueName() != "Reward!"; }, 900))
      << "the banner still offers the prize";

  // The club league's tour, on the competition home: the first pending reward's dialog.
  ClanLeagueRewards reward;
  reward.json.text = R"({"level":{"place":1,"leagueId":1,"leagueLevel":1},"prizes":{"products":[{"productId":1,"count":40}]}})";
  playerStats->clanLeague().clanLeagueRewards.push_back(reward);
  playerStats->clanLeague().statusChanged.Invoke();
  ASSERT_TRUE(StepUntil([&] { return Press("NavCompetition"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("Competition") && Banner("ClanLeagueWidget"); }, 900)) << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return Banner("ClanLeagueWidget")->leagueName() == "Reward!"; }, 300));
  statistics->sent.clear();
  const UI::UiTypePtr clanDialog = &UI::UiTypes::Of<FeatureDialogs::ClanLeagueRewardsDialog>();
  ASSERT_TRUE(Press("ClanLeagueWidget"));
  ASSERT_TRUE(StepUntil([&] { return ShownDialog(clanDialog) != nullptr; }, 600)) << "no club league reward dialog";
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                          [](const auto& e) { return e.key == "club_league_screen_opened" && e.value == "prize"; }),
            1);
  EXPECT_FALSE(ScreenUp("ClanLeagueScreen"));
  Step(30);
  HideAfterSilentCollect(ShownDialog(clanDialog), [&] { playerStats->clanLeague().clanLeagueRewards.clear(); });
  EXPECT_TRUE(StepUntil([&] { return !ShownDialog(clanDialog) && Banner("ClanLeagueWidget") && Banner("ClanLeagueWidget")->leagueName() != "Reward!"; }, 900))
      << "the club banner still offers the prize";
}

}  // namespace Vorl::ProceduralLeaguePrize
