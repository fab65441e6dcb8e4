// The league and clan screens read what to show from their show parameter: each kind a caller
// passes opens what it names, and a later plain show opens the default again.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/leagues/LeaguesScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/lobby/LobbyScreen.h"

namespace vorltest::progress {
namespace {

using namespace Vorl;
using LeagueClanScreensTest = ScreenShowTest;

TEST_F(LeagueClanScreensTest, TheLeagueScreenOpensThePageItsCallerNamesAndAPlainShowTheLeaguePage) {
  // The hall-of-fame page opens only where its module runs.
  engine::SceneObject::Create("Config")->MakeComponent<GameConfig>();
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  modules.UpdateModules({{"hall_of_fame", true, {R"({"usersTop":[]})"}}});
  struct Case {
    const char* name;
    std::any parameter;
    int page;
  };
  const Case cases[] = {
      {"the lobby's hall-of-fame button", UI::LeaguesScreenParameters{1}, 1},
      {"a plain show after it", std::any(), 0},
      {"the screen's own parameters", LeaguesScreen::ShowParameters{3, 1}, 1},
      {"the variant itself", LeaguesScreenParameter{UI::LeaguesScreenParameters{0}}, 0},
      {"a show with a kind the screen does not take", std::any(std::string("hall")), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>(c.parameter);
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<LeaguesScreenView*>(screen->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page(), c.page);
  }
}

TEST_F(LeagueClanScreensTest, AClanScreenShownForAnotherClanShowsTheOwnClanAtTheNextPlainShow) {
  auto* player = engine::SceneObject::Create("Boot")->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().clanId = 11;
  auto own = std::make_shared<ClanData>();
  own->id = 11;
  own->name = "Night Owls";
  own->ownerId = 4242;
  auto owner = std::make_shared<Profile>();
  owner->userId = 4242;
  own->users.push_back(owner);
  player->clan = own;

  auto* screen = Show<ClanScreen>(int32_t{99});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->parameter(), 99);
  EXPECT_EQ(screen->currentClanData(), nullptr) << "another clan waits for the server's record";

  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<ClanScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->currentClanData(), nullptr);
  EXPECT_EQ(screen->currentClanData()->id, 11);
  auto* view = dynamic_cast<ClanScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->nameLabel()->text(), "Night Owls");
  EXPECT_TRUE(view->leaveShown());
}


TEST_F(LeagueClanScreensTest, TheStickerPromoShowsWhileThePlayersTourPointsAreBelowTheLeaguesMinimum) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().vorlesCount = 40;
  auto* config = holder->MakeComponent<GameConfig>();
  GameConfigDependencies dependencies;
  dependencies.playerStats = player;
  config->SetupDependencies(dependencies);
  LeagueConfig league;
  league.leagueId = 2;
  league.minPoints = 100;
  config->leaguesConfig.push_back(league);
  League state;
  state.leagueId = 2;
  state._intStatus = 1;
  player->league().Populate(state);
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  modules.UpdateModules({{"sticker", true, {R"({"isShowPromo": true})"}}});
  struct Case {
    int points;
    bool shown;
  };
  for (const Case c : {Case{50, true}, Case{100, false}, Case{150, false}}) {
    LeagueSubgroup level;
    level.levelPlaceId = 1;
    LeagueUser me;
    me.placeId = 1;
    me.extraPoints = c.points;
    me.profile = std::make_shared<Profile>();
    me.profile->userId = 4242;
    level.list.push_back(me);
    player->CacheLeagues({level}, {}, nullptr, nullptr);
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>();
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<LeaguesScreenView*>(screen->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->stickerPromoShown(), c.shown) << c.points << " points";
  }
  modules.DisableModules({"sticker"});
}

TEST_F(LeagueClanScreensTest, TheSeasonPassBannersAndTourPointsShowOnlyWithThePass) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  player->profile().userId = 4242;
  player->profile().vorlesCount = 40;
  auto* config = holder->MakeComponent<GameConfig>();
  GameConfigDependencies dependencies;
  dependencies.playerStats = player;
  config->SetupDependencies(dependencies);
  LeagueConfig league;
  league.leagueId = 2;
  league.minPoints = 100;
  config->leaguesConfig.push_back(league);
  League state;
  state.leagueId = 2;
  state._intStatus = 1;
  player->league().Populate(state);
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  struct Case {
    const char* name;
    bool pass, promoImprove, points;
    bool banner, banner51, pointsPanel;
  };
  const std::vector<Case> cases = {{"no pass", false, false, true, false, false, false},
                                   {"the pass", true, false, true, true, false, true},
                                   {"the promo experiment", true, true, false, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.pass)
      modules.UpdateModules({{"vorl_pass", true,
                              {std::string(R"({"seasonInfo":{"seasonId":1},"experimentInfo":{"iteration51":{"promoImprove":)") +
                               (c.promoImprove ? "true" : "false") + "}}}"}}});
    else
      modules.DisableModules({"vorl_pass"});
    auto reward = std::make_shared<VorlPassPointsReward>();
    reward->vorlPassPointsRewardInfo = std::make_shared<VorlPassPointsRewardInfo>();
    reward->vorlPassPoints = std::make_shared<VorlPassPointsInfo>();
    LeagueSubgroup level;
    level.levelPlaceId = 1;
    LeagueUser me;
    me.placeId = 1;
    me.profile = std::make_shared<Profile>();
    me.profile->userId = 4242;
    level.list.push_back(me);
    player->CacheLeagues({level}, {}, nullptr, c.points ? reward : nullptr);
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>();
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<LeaguesScreenView*>(screen->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->vorlPassPanelShown(false), c.banner);
    EXPECT_EQ(view->vorlPassPanelShown(true), c.banner51);
    EXPECT_EQ(view->vorlPassPointsPanelShown(), c.pointsPanel);
  }
  modules.DisableModules({"vorl_pass"});
}

}  // namespace
}  // namespace vorltest::progress
