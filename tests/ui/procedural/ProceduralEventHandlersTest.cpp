// The built-in handlers through the router and the app's own facade: what each call line asks
// the screen manager to show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ProceduralMiniGamesLink.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "net/records/Profile.h"
#include "support/TestSupport.h"
#include "ui/lobby/LobbyNavigationWatch.h"
#include "ui/procedural/ProceduralEventHandlers.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace {

using Vorl::Procedural::ProceduralEventHandlers;
using Vorl::Procedural::ProceduralEventRouter;

class ProceduralEventHandlersTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game = std::make_unique<Vorl::Game>();
    watch = std::make_unique<vorltest::lobby::LobbyNavigationWatch>(game.get());
  }
  void TearDown() override {
    EngineTest::TearDown();
    watch.reset();
    game.reset();
  }
  std::unique_ptr<Vorl::Game> game;
  std::unique_ptr<vorltest::lobby::LobbyNavigationWatch> watch;
};

TEST_F(ProceduralEventHandlersTest, GotoScreenLinesOpenTheScreensTheirNamesStandFor) {
  ProceduralEventRouter router;
  ProceduralEventHandlers handlers(router);
  struct Case {
    const char* line;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"gotoScreen League", {"screen LeaguesScreen"}},
      {"gotoScreen ClanLeague", {"screen ClanLeagueScreen"}},
      {"gotoScreen DialogsList", {"screen DialogsScreen"}},
      {"gotoScreen Contacts", {"screen UserSubscriptionsScreen"}},
      {"gotoScreen Settings", {"screen ProfileSettingsScreen"}},
      {"gotoScreen VipSubscription", {}},
      {"gotoScreen SuperVip", {"screen SuperVipScreen"}},
      {"gotoScreen league", {}},
      {"gotoScreen", {}},
      {"unknownEvent League", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    watch->Clear();
    router.RaiseCallLine(c.line, nullptr);
    EXPECT_EQ(watch->requests, c.opened);
  }
}

TEST_F(ProceduralEventHandlersTest, OnlyABlankOpenProfileLineOpensAndDisposedHandlersEnd) {
  ProceduralEventRouter router;
  auto handlers = std::make_unique<ProceduralEventHandlers>(router);
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  player->profile().userId = 77;
  router.RaiseCallLine("openProfile 12345", nullptr);
  EXPECT_TRUE(watch->requests.empty());
  router.RaiseCallLine("openProfile", nullptr);
  EXPECT_EQ(watch->Names(), std::vector<std::string>{"ProfileScreen"});
  watch->Clear();
  handlers->Dispose();
  router.RaiseCallLine("gotoScreen League", nullptr);
  EXPECT_TRUE(watch->requests.empty());
  handlers.reset();  // disposing twice is harmless
  ProceduralEventHandlers again(router);
  router.RaiseCallLine("gotoScreen League", nullptr);
  EXPECT_EQ(watch->requests, std::vector<std::string>{"screen LeaguesScreen"});
}

TEST_F(ProceduralEventHandlersTest, StartMinigameCarromGoesToCarromThroughTheMiniGames) {
  ProceduralEventRouter router;
  {
    // Without a way to the mini-games carrom only logs.
    ProceduralEventHandlers unlinked(router);
    vorltest::LogCapture log;
    router.RaiseCallLine("startMinigame Carrom", nullptr);
    EXPECT_TRUE(watch->requests.empty());
    EXPECT_TRUE(log.Contains("Carrom is not reachable"));
  }
  ProceduralEventHandlers handlers(router, Vorl::MakeProceduralMiniGamesLink(*game));
  // No tutorial due and no stakes configured: matchmaking at once.
  router.RaiseCallLine("startMinigame Carrom", nullptr);
  EXPECT_EQ(watch->requests, std::vector<std::string>{"screen CarromMatchmakingScreen"});
  watch->Clear();
  router.RaiseCallLine("startMinigame Chess", nullptr);
  EXPECT_TRUE(watch->requests.empty()) << "an unknown game does nothing";
}

}  // namespace
