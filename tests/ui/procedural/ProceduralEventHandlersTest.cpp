// The built-in handlers through the router and the app's own facade: what each call line asks
// the screen manager to show.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ProceduralMiniGamesLink.h"
#include "data/player/PlayerStats.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerRecords.h"
#include "net/records/Profile.h"
#include "platform/UrlOpener.h"
#include "support/TestSupport.h"
#include "ui/lobby/LobbyNavigationWatch.h"
#include "ui/procedural/ProceduralEventHandlers.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace {

using Vorl::Procedural::ProceduralEventHandlers;
using Vorl::Procedural::ProceduralEventRouter;

// Runs a whole Game with a watch on its navigation. The tests raise call lines on a router of
// their own and read from the watch what was asked for, as a kind and a name such as "screen
// LeaguesScreen".
class ProceduralEventHandlersTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game = std::make_unique<Vorl::Game>();
    // The watch is built on a plain pointer to the game, so the game has to be made first.
    watch = std::make_unique<vorltest::lobby::LobbyNavigationWatch>(game.get());
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The watch goes before the game it was given, the reverse of SetUp().
    watch.reset();
    game.reset();
  }
  std::unique_ptr<Vorl::Game> game;
  std::unique_ptr<vorltest::lobby::LobbyNavigationWatch> watch;
};

TEST_F(ProceduralEventHandlersTest, GotoScreenLinesOpenTheScreensTheirNamesStandFor) {
  ProceduralEventRouter router;
  // The constructor subscribes the handlers to the router. The object has to stay alive while
  // lines are raised, since its end takes the subscriptions with it.
  ProceduralEventHandlers handlers(router);
  struct Case {
    const char* line;
    std::vector<std::string> opened;
  };
  // The name in the line is not the screen's own: "Contacts" opens UserSubscriptionsScreen.
  // Matching is exact, so "league" opens nothing, and neither does a missing name or an unknown
  // event.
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
    // Requests pile up in the watch, so they are cleared before each line to compare that line's
    // alone.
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
  // A profile line with an id opens nothing, not even the player's own profile in its place. The
  // blank line below is what opens it.
  router.RaiseCallLine("openProfile 12345", nullptr);
  EXPECT_TRUE(watch->requests.empty());
  router.RaiseCallLine("openProfile", nullptr);
  EXPECT_EQ(watch->Names(), std::vector<std::string>{"ProfileScreen"});
  watch->Clear();
  // Dispose() ends the subscriptions while the object still exists, so the line after it finds no
  // handler.
  handlers->Dispose();
  router.RaiseCallLine("gotoScreen League", nullptr);
  EXPECT_TRUE(watch->requests.empty());
  handlers.reset();  // disposing twice is harmless
  // The router outlives its handlers and takes a new set, and the line works again.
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
  // The link is passed in at construction and gives the handlers their way to the game's
  // mini-games.
  ProceduralEventHandlers handlers(router, Vorl::MakeProceduralMiniGamesLink(*game));
  // No tutorial due and no stakes configured: matchmaking at once.
  router.RaiseCallLine("startMinigame Carrom", nullptr);
  EXPECT_EQ(watch->requests, std::vector<std::string>{"screen CarromMatchmakingScreen"});
  watch->Clear();
  router.RaiseCallLine("startMinigame Chess", nullptr);
  EXPECT_TRUE(watch->requests.empty()) << "an unknown game does nothing";
}

TEST_F(ProceduralEventHandlersTest, GotoScreenReachesOtherFeaturesThroughTheAppsDestinations) {
  ProceduralEventRouter router;
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  player->profile().userId = 77;
  // The flag is part of the case because the same line can lead to two places: Guests shows a sale
  // dialog without SuperVip and the guests screen with it.
  struct Case {
    const char* line;
    bool superVip;
    std::vector<std::string> opened;
  };
  // No event runs, the mentors are off, the player has no love house and the store is not set up.
  const Case cases[] = {
      {"gotoScreen Events", false, {}},
      {"gotoScreen Mentors", false, {}},
      {"gotoScreen LoveHouse", false, {"screen WeddingScreen"}},
      {"gotoScreen Guests", false, {"dialog VipSalePointGuestDialog"}},
      {"gotoScreen Guests", true, {"screen GuestsScreen"}},
      {"gotoScreen Shop", false, {"dialog IapsNotInitializedDialog"}},
      {"gotoScreen Tasks", false, {"dialog TasksListDialog"}},
      {"gotoScreen CarromFreeRewards", false, {"dialog CarromPeriodicalRewardsDialog"}},
      {"gotoScreen VoiceLobby", false, {"screen VoiceGameLobbyScreen"}},
      {"gotoScreen CarromTokenShop", false, {"dialog CarromTokenShopDialog"}},
      {"gotoScreen CarromDailyTasks", false, {"dialog CarromTasksDialog"}},
      {"gotoScreen HallOfFame", false, {"screen LeaguesScreen"}},
  };
  {
    // Both links are needed here. The destinations are registered for as long as this object
    // lives, which the check after the block depends on.
    ProceduralEventHandlers handlers(router, Vorl::MakeProceduralMiniGamesLink(*game), Vorl::MakeProceduralDestinationsLink(*game));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.line);
      Vorl::Network::ServerResponseUserStatus status;
      status.superVip = c.superVip;
      // The subscription is given an end one hour ahead, so it has not run out while the case
      // runs; without SuperVip the time is 0.
      status.superVipFinishTime = c.superVip ? static_cast<uint64_t>(std::time(nullptr)) + 3600 : 0;
      player->UpdateState(status);
      // Cleared after the status update, so that anything the update itself might open is not
      // counted for the line.
      watch->Clear();
      router.RaiseCallLine(c.line, nullptr);
      Step();  // the facade releases a dialog at its next frame
      EXPECT_EQ(watch->requests, c.opened);
    }
  }
  // The destinations end with the handlers that registered them: the names only log.
  ProceduralEventHandlers unlinked(router);
  vorltest::LogCapture log;
  watch->Clear();
  // The same line opened a dialog in the table above; with the destinations gone it opens nothing
  // and leaves a log entry.
  router.RaiseCallLine("gotoScreen Shop", nullptr);
  Step();
  EXPECT_TRUE(watch->requests.empty());
  EXPECT_TRUE(log.Contains("The destination Shop is not reachable here"));
}

// The league's help page carries the player's id in its address: it opens over https only, and
// any other address is logged and left shut.
TEST_F(ProceduralEventHandlersTest, TheLeagueHelpOpensAnHttpsAddressOnly) {
  ProceduralEventRouter router;
  ProceduralEventHandlers handlers(router);
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  // This id replaces {userId} in the templates below, so the expected addresses carry 77.
  player->profile().userId = 77;
  // The pointer is kept so that each case can put its own template into the same live config.
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  struct Case {
    const char* rules;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"https://help.example.invalid/league?u={userId}", {"https://help.example.invalid/league?u=77"}},
      {"HTTPS://help.example.invalid/{userId}/{userId}", {"HTTPS://help.example.invalid/77/77"}},
      {"http://help.example.invalid/league?u={userId}", {}},
      {"javascript:alert({userId})", {}},
      {"file:///etc/passwd", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    config->leagueHelpRulesTemplate = c.rules;
    // Forgets the addresses recorded so far, so the comparison covers this case alone.
    platform::UrlOpener::ResetForTests();
    vorltest::LogCapture log;
    router.RaiseCallLine("showLeagueHelp", nullptr);
    EXPECT_EQ(platform::UrlOpener::openedForTests(), c.opened);
    // The log line and the opening exclude each other: the line must appear when nothing opened
    // and must be absent otherwise.
    EXPECT_EQ(log.Contains("The league help is not an https address"), c.opened.empty());
  }
  // The record belongs to the opener's class and not to this fixture, so it is emptied for the
  // tests that follow.
  platform::UrlOpener::ResetForTests();
}

}  // namespace
