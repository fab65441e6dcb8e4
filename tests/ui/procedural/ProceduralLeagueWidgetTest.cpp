// The home's league banner against a real player state and configuration: what each league state
// shows and where a press leads, the countdown on the stepped clock, a status change redrawing
// it, and a reset leaving the league's events as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ProceduralMiniGamesLink.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/Profile.h"
#include "support/TestSupport.h"
#include "ui/procedural/LeagueInfoHelper.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "shop/offers/SalesController.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventHandlers.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralLeagueComponents.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/widgets/TimerBase.h"

namespace {

using Vorl::LeagueStatus;
using Vorl::Procedural::PLeagueWidget;
using Vorl::Procedural::ProceduralEventRouter;

// Builds the real home screen over a player state and configuration made by hand. Tests change the
// state, build the screen with BuildHome and read the widget found in it; a press travels through
// the router, whose gotoScreen event is recorded in opened. Time comes from the engine's stepped
// clock, so countdowns move only when a test steps frames.
class ProceduralLeagueWidgetTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The system time is read once, and the timers' clock is this moment plus the engine's own
    // time. A tick is 100 nanoseconds, hence the factor of ten million: 1.5 stepped seconds add
    // 15,000,000 ticks. The configuration's reference time below is the same moment in Unix
    // seconds, so both begin together.
    start = Vorl::Utils::DateTime::UtcNow();
    Vorl::Widgets::TimerBase::SetClockForTests(
        [this] { return start.AddTicks(static_cast<int64_t>(engine::Time::time() * 1e7)); });
    holder = engine::SceneObject::Create("Boot");
    stats = holder->MakeComponent<Vorl::PlayerStats>();
    // SetTable gives its row this same user id, which marks the row as the player's own. The 25
    // points lie above the minimum of 10 that every league below has, so the default state is a
    // player who takes part.
    stats->profile().userId = 42;
    stats->profile().vorlesCount = 50;
    stats->profile().tourPoints.Replace(25);
    config = holder->MakeComponent<Vorl::GameConfig>();
    Vorl::GameConfigDependencies dependencies;
    dependencies.playerStats = stats;
    config->SetupDependencies(dependencies);
    config->referenceTime = static_cast<int64_t>(Vorl::Utils::DateUtils::ConvertToUnixTimestamp(start));
    // Ids start at 1 and the vector at 0, so League 2 is found at index 1.
    for (uint32_t id = 1; id <= 3; ++id) {
      Vorl::LeagueConfig league;
      league.leagueId = id;
      league.name = "League " + std::to_string(id);
      league.minPoints = 10;
      config->leaguesConfig.push_back(league);
    }
    stats->league().leagueId = 2;
    stats->league().expire = 3 * 24 * 3600;
    stats->league().SetStatus(LeagueStatus::active);
    controller = std::make_unique<Vorl::ProceduralUIController>(Vorl::ProceduralUIController::MakeBuilderObject(), true);
    controller->SetupDependencies(nullptr, &router, &storage);
    host = engine::SceneObject::Create("Host");
    hostRect = host->MakeComponent<engine::RectTransform>();
    hostRect->SetSize({720, 1280});
    // Keeps the parameter of each gotoScreen event in order of arrival. The list grows over the
    // whole test, so tests with several cases clear it before each press they check.
    presses = router.Subscribe("gotoScreen", ProceduralEventRouter::SimpleHandler([this](const std::string& p) {
      opened.push_back(p);
    }));
  }
  // The subscription and the controller go while the router and storage they work with still
  // exist. The clock has to be taken back as well: its lambda holds a pointer to this fixture and
  // would outlive it.
  void TearDown() override {
    presses.reset();
    controller.reset();
    Vorl::Widgets::TimerBase::SetClockForTests(nullptr);
    EngineTest::TearDown();
  }
  // Builds the screen under the host and steps three frames before looking for the widget by name.
  // Returns null when the object or its component is absent, so callers assert on the result
  // before using it.
  PLeagueWidget* BuildHome() {
    controller->BuildScreen("CarromLobby", hostRect);
    Step(3);
    engine::SceneObject* object = host->FindChild("LeagueWidget", true);
    return object ? object->FindComponent<PLeagueWidget>() : nullptr;
  }
  // Makes a table of one subgroup with the player as its single row. It is filled completely
  // before SetValue, because publishing it can redraw a widget at once, within that call.
  void SetTable(int place, bool goingUp, bool staying) {
    auto table = std::make_shared<Vorl::LeaguesStats>();
    Vorl::LeagueSubgroup group;
    group.levelPlaceId = 3;
    Vorl::LeagueUser me;
    me.profile = std::make_shared<Vorl::Profile>();
    me.profile->userId = 42;
    me.placeId = place;
    me.isGoingUp = goingUp;
    me.isStayingHere = staying;
    group.list.push_back(me);
    table->leagueGroups.push_back(group);
    stats->leaguesStats().SetValue(table);
  }

  Vorl::Utils::DateTime start;
  engine::SceneObject* holder = nullptr;
  Vorl::PlayerStats* stats = nullptr;
  Vorl::GameConfig* config = nullptr;
  ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  std::unique_ptr<Vorl::ProceduralUIController> controller;
  engine::SceneObject* host = nullptr;
  engine::RectTransform* hostRect = nullptr;
  std::vector<std::string> opened;
  Vorl::RX::SubscriptionPtr presses;
};

TEST_F(ProceduralLeagueWidgetTest, EachLeagueStateShowsItsStatusAndPressLeadsWhereItShould) {
  // The field status is what goes into the player state and status_ is the text expected on the
  // banner. An empty press list means that the press asks for no screen through the router.
  struct Case {
    const char* name;
    uint32_t leagueId;
    LeagueStatus status;
    uint64_t tourPoints;
    bool withReward;
    int tablePlace;  // 0: no table
    std::string leagueName;
    bool statusShown;
    std::string status_;
    std::string points;
    std::vector<std::string> press;
  };
  // The rows also settle which state wins. Four points are under the minimum of 10, so progress
  // takes the place of the status. A reward is shown even though the status says the results are
  // still awaited. With league 0 the name shown is that of League 1, but the press leads nowhere.
  const std::vector<Case> cases = {
      {"under the minimum", 2, LeagueStatus::active, 4, false, 0, "League 2", false, "", "4 / 10", {"League"}},
      {"placed in the table", 2, LeagueStatus::active, 25, false, 3, "League 2", true, "3", "", {"League"}},
      {"no table yet", 2, LeagueStatus::active, 25, false, 0, "League 2", true, "--", "", {"League"}},
      {"waiting for results", 2, LeagueStatus::waitingResults, 25, false, 0, "League 2", true, "Waiting", "", {"League"}},
      {"banned", 3, LeagueStatus::unavailableBan, 25, false, 0, "League 3", true, "Not available", "", {"League"}},
      {"a reward to claim", 2, LeagueStatus::waitingResults, 25, true, 0, "Reward!", true, "Get", "", {}},
      {"no league", 0, LeagueStatus::active, 25, false, 0, "League 1", true, "Not available", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stats->league().leagueId = c.leagueId;
    stats->league().rewards.clear();
    if (c.withReward) stats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":2})"}});
    stats->profile().tourPoints.Replace(c.tourPoints);
    // Takes away the table of an earlier case. Without this the row with no table yet, which comes
    // right after the one placed third, would show 3 where two dashes are expected.
    stats->leaguesStats().SetValue(nullptr);
    if (c.tablePlace) SetTable(c.tablePlace, true, false);
    stats->league().SetStatus(c.status);
    // The old screen is reset before the next is built, so that the widget found belongs to the
    // state of this case.
    controller->Reset();
    opened.clear();
    PLeagueWidget* widget = BuildHome();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->leagueTag(), "League");
    EXPECT_EQ(widget->leagueName(), c.leagueName);
    EXPECT_EQ(widget->statusShown(), c.statusShown);
    // Status and progress share the same place: exactly one of them is shown.
    EXPECT_EQ(widget->progressShown(), !c.statusShown);
    if (c.statusShown) { EXPECT_EQ(widget->statusText(), c.status_); }
    if (c.tablePlace) {
      // Going up: the status bar's icon says so.
      engine::SceneObject* icon = widget->sceneObject()->FindChild("_statusIconContainer", true);
      ASSERT_NE(icon, nullptr);
      EXPECT_TRUE(icon->isActive());
      EXPECT_EQ(widget->ImageUrlOf("_statusIcon"), "Icons/PlaceUp.png");
    }
    if (!c.points.empty()) {
      EXPECT_EQ(widget->pointsText(), c.points);
      // 4 points of the 10 needed fill the bar to 0.4.
      EXPECT_FLOAT_EQ(widget->fillAmount(), 0.4f);
    }
    Step(30);  // past the call line's cooldown of the case before
    widget->OnBannerPressed();
    EXPECT_EQ(opened, c.press);
  }
}

TEST_F(ProceduralLeagueWidgetTest, TheBannerRedrawsWhenTheProviderPublishesANewLeagueTable) {
  Vorl::Procedural::ProceduralDataProvider provider(&storage, stats);
  // Filling the data first gives the storage the state without a table, which the dashes below
  // confirm.
  provider.FillData();
  PLeagueWidget* widget = BuildHome();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->statusText(), "--");
  // No frame is stepped between publishing the table and this check, so the redraw has to happen
  // within SetTable. The text goes from two dashes to place 7.
  SetTable(7, false, true);
  EXPECT_EQ(widget->statusText(), "7");
  // The provider is a local and dies at the end of this body, before TearDown, so the screen is
  // reset while it still exists.
  controller->Reset();
}

TEST_F(ProceduralLeagueWidgetTest, GradientNamesFollowTheLeagueAndTheClan) {
  auto view = Vorl::PlayerStats::readOnly();
  // One helper is asked again after every change below and must give the new answer each time, so
  // it cannot hold on to an earlier result.
  Vorl::Procedural::LeagueInfoHelper info(config, view.get());
  EXPECT_EQ(info.GetPlayersLeagueGradientName(), "LeagueBg2");
  stats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":2})"}});
  EXPECT_EQ(info.GetPlayersLeagueGradientName(), "LeagueRewardBg");
  // The reward from the step before is still in the list, so this also shows that an unavailable
  // league outranks a reward.
  stats->league().SetStatus(LeagueStatus::unavailableInternal);
  EXPECT_EQ(info.GetPlayersLeagueGradientName(), "LeagueNotAvailableBg");
  stats->league().leagueId = 0;
  EXPECT_EQ(info.GetPlayersLeagueGradientName(), "LeagueNotAvailableBg");
  EXPECT_EQ(info.GetClanLeagueGradientName(), "NoClanLeagueBg");
  // Staying: a subgroup of the lowest two levels keeps whoever is not going up.
  Vorl::LeagueUser user;
  user.profile = std::make_shared<Vorl::Profile>();
  user.profile->userId = 42;
  user.isStayingHere = true;
  EXPECT_TRUE(info.IsUserStayingInTheSameLeague(user));
  // Both flags are now set, and going up wins over staying.
  user.isGoingUp = true;
  EXPECT_FALSE(info.IsUserStayingInTheSameLeague(user));
}

// Three days and two hours lie on either side of the half day, 43,200 seconds, at which the icon
// appears. The expiry is changed between a reset and the next build, so each widget reads it
// fresh.
TEST_F(ProceduralLeagueWidgetTest, CountdownRunsOnTheClockAndTheTimerMarksTheLastHalfDay) {
  stats->league().expire = 3 * 24 * 3600;
  PLeagueWidget* widget = BuildHome();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->timerShown());
  engine::SceneObject* icon = widget->sceneObject()->FindChild("_timerIcon", true);
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->isActive());

  controller->Reset();
  stats->league().expire = 2 * 3600;
  widget = BuildHome();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->sceneObject()->FindChild("_timerIcon", true)->isActive());
  const std::string before = widget->timerText();
  EXPECT_FALSE(before.empty());
  // 62 frames of one second each move the clock by more than a minute, so the text must change
  // even if it shows nothing finer than minutes.
  Step(62, 1.0f);
  EXPECT_NE(widget->timerText(), before);
}

TEST_F(ProceduralLeagueWidgetTest, AStatusChangeRedrawsAndAResetLeavesTheLeagueEventsAsTheyWere) {
  // Counted before any screen is built, as the figure each reset must return to. A handler left
  // behind would add one per round, which is why the round is repeated.
  const size_t statusHandlers = stats->league().onStatusChanged.size();
  const size_t rewardHandlers = stats->league().onRewardsChanged.size();
  for (int round = 0; round < 3; ++round) {
    PLeagueWidget* widget = BuildHome();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->statusText(), "--");
    stats->league().SetStatus(LeagueStatus::waitingResults);
    EXPECT_EQ(widget->statusText(), "Waiting");
    // Back to active before the reset, so that the next round again starts from the two dashes.
    // Both status changes are expected to redraw without a stepped frame.
    stats->league().SetStatus(LeagueStatus::active);
    controller->Reset();
    EXPECT_EQ(stats->league().onStatusChanged.size(), statusHandlers);
    EXPECT_EQ(stats->league().onRewardsChanged.size(), rewardHandlers);
  }
}

}  // namespace

namespace {

// What a broken or hostile server can hand the banner: a status number it does not know, a
// league the configuration lacks, markup in a league's name, points past every bound.
TEST_F(ProceduralLeagueWidgetTest, HostileLeagueStatesAreShownPlainOrNotAtAll) {
  // Index 1 is League 2, the league of all rows but one. The name carries markup, a format
  // placeholder and an icon code, and has to come back letter for letter.
  config->leaguesConfig[1].name = "<b>League</b> {0} :coins:";
  struct Case {
    const char* name;
    uint32_t leagueId;
    int status;
    uint64_t tourPoints;
    std::string leagueName;
    bool statusShown;
  };
  const std::vector<Case> cases = {
      {"an unknown status number", 2, 9, 25, "<b>League</b> {0} :coins:", false},
      {"a negative status number", 2, -3, 25, "<b>League</b> {0} :coins:", false},
      {"a league the configuration lacks", 77, 1, 25, "", false},
      {"points past every bound", 2, 1, ~0ULL, "<b>League</b> {0} :coins:", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stats->league().leagueId = c.leagueId;
    // Written straight to the raw number, because 9 and -3 stand for values a server may send
    // without the enum having a name for them.
    stats->league()._intStatus = c.status;
    stats->profile().tourPoints.Replace(c.tourPoints);
    controller->Reset();
    opened.clear();
    PLeagueWidget* widget = BuildHome();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->leagueName(), c.leagueName);
    EXPECT_EQ(widget->statusShown(), c.statusShown);
    // Without a limit, 25 points against a minimum of 10 would already give 2.5, and the last row
    // holds the largest 64-bit number. The bar must stay between 0 and 1 for all of them.
    EXPECT_GE(widget->fillAmount(), 0.0f);
    EXPECT_LE(widget->fillAmount(), 1.0f);
    Step(30);
    widget->OnBannerPressed();
    // However odd the state, the press still leads to the league's screen, even for league 77,
    // which has no name to show.
    EXPECT_EQ(opened, std::vector<std::string>{"League"});
  }
}

}  // namespace

namespace {

using Vorl::Procedural::PLeagueStatus;

// Uses the widget fixture's state, clock and recorded presses for the small badge that sits on the
// same home screen.
class ProceduralLeagueStatusTest : public ProceduralLeagueWidgetTest {
 protected:
  // Resets first, so each call gives a badge built from the state as it is now. The league widget
  // that BuildHome returns is not needed here; the call serves to build the screen.
  PLeagueStatus* BuildBadge() {
    controller->Reset();
    BuildHome();
    engine::SceneObject* object = host->FindChild("LeagueStatus", true);
    return object ? object->FindComponent<PLeagueStatus>() : nullptr;
  }
};

TEST_F(ProceduralLeagueStatusTest, TheBadgeShowsTheRewardFirstThenALeagueEndingSoonElseNothing) {
  struct Case {
    const char* name;
    bool reward;
    double expire;
    bool gift;
    bool cup;
  };
  // The first row also ends in two hours, which by the second row is enough to show the cup. Only
  // the gift showing there proves that the reward comes first.
  for (const Case& c : {Case{"a reward to claim", true, 2 * 3600, true, false},
                        Case{"ending in two hours", false, 2 * 3600, false, true},
                        Case{"ending in three days", false, 3 * 24 * 3600, false, false}}) {
    SCOPED_TRACE(c.name);
    stats->league().rewards.clear();
    if (c.reward) stats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":2})"}});
    stats->league().expire = c.expire;
    PLeagueStatus* badge = BuildBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->giftShown(), c.gift);
    EXPECT_EQ(badge->cupShown(), c.cup);
    if (c.cup) { EXPECT_FALSE(badge->timerText().empty()); }
    badge->OnIconPressed();  // the reward's dialog or the league's screen, or only a log line
  }
}

// The app's sales through the destinations the built-in handlers register: a running double
// points sale outranks a reward and a league ending soon, counts down to its own end, and a press
// opens the sale's dialog instead of the league.
TEST_F(ProceduralLeagueStatusTest, ARunningPointsSaleShowsTheX2PictureFirstAndAPressOpensItsDialog) {
  // The game is declared before the handlers that are linked to it, so it is destroyed after them.
  Vorl::Game game;
  game.salesController = std::make_unique<Vorl::SalesController>();
  Vorl::Procedural::ProceduralEventHandlers handlers(router, nullptr, Vorl::MakeProceduralDestinationsLink(game));
  // The same starting moment as the stepped clock, in Unix seconds. A finish time of now plus
  // three hours is therefore three hours ahead on the badge's countdown.
  const int64_t now = static_cast<int64_t>(Vorl::Utils::DateUtils::ConvertToUnixTimestamp(start));
  struct Case {
    const char* name;
    bool league;
    bool clan;
    bool reward;
    bool x2;
    bool gift;
  };
  // The first row has a sale and a reward at once, and every row gets a league ending in two hours
  // further down. Each picture thus has a rival that would show without the order of precedence.
  for (const Case& c : {Case{"the league's double points", true, false, true, true, false},
                        Case{"the clan league's double points", false, true, false, true, false},
                        Case{"no sale: the reward", false, false, true, false, true}}) {
    SCOPED_TRACE(c.name);
    // Both sales are written in every case, the idle one with a finish time of 0, so nothing is
    // carried over from the case before.
    game.salesController->x2League.isActive = c.league;
    game.salesController->x2League.finishTime = c.league ? now + 3 * 3600 : 0;
    game.salesController->x2ClanLeague.isActive = c.clan;
    game.salesController->x2ClanLeague.finishTime = c.clan ? now + 2 * 3600 : 0;
    stats->league().rewards.clear();
    if (c.reward) stats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":2})"}});
    stats->league().expire = 2 * 3600;
    PLeagueStatus* badge = BuildBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->x2Shown(), c.x2);
    EXPECT_EQ(badge->giftShown(), c.gift);
    EXPECT_FALSE(badge->cupShown()) << "a sale or a reward hides the league's end";
    if (c.x2) { EXPECT_FALSE(badge->timerText().empty()) << "the countdown runs to the sale's end"; }
    opened.clear();
    badge->OnIconPressed();
    // The list records gotoScreen events, so an empty one shows that the press did not ask for the
    // league's screen.
    EXPECT_TRUE(opened.empty()) << "the sale's dialog or the reward's, not the league";
  }
  stats->league().rewards.clear();
  // Sales off and screen reset while the game and the handlers still exist; the controller
  // outlives these locals until TearDown.
  game.salesController->x2League.isActive = game.salesController->x2ClanLeague.isActive = false;
  controller->Reset();
}

// Follows one badge along the stepped clock: a check falls due every 5 seconds and the countdown
// ends at 12. The counter of reinitializations tells how often the badge has been redone.
TEST_F(ProceduralLeagueStatusTest, ItChecksEveryFiveSecondsAndAtTheCountdownsEndUntilReset) {
  stats->league().expire = 12;
  PLeagueStatus* badge = BuildBadge();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->cupShown());
  const int before = badge->reinitializations();
  // A reward arriving between checks shows at the next one.
  stats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":2})"}});
  // Four seconds are short of the first check, so the new reward must not show yet. Two more make
  // six, past the check at 5, and the counter has gone up by exactly one.
  Step(4, 1.0f);
  EXPECT_FALSE(badge->giftShown());
  Step(2, 1.0f);
  EXPECT_TRUE(badge->giftShown());
  EXPECT_EQ(badge->reinitializations(), before + 1);
  stats->league().rewards.clear();
  // The countdown runs out at 12 s: the league has ended, its cup stays without a countdown and
  // nothing goes round again.
  Step(8, 1.0f);
  EXPECT_TRUE(badge->cupShown());
  // About 14 seconds have passed by now. The next second reaches 15, when a regular check may fall
  // due, so one more round is allowed but not a run of them.
  const int settled = badge->reinitializations();
  Step(1, 1.0f);
  EXPECT_LE(badge->reinitializations(), settled + 1);
  controller->Reset();
  const int atReset = badge->reinitializations();
  // Twenty seconds would hold four checks, so an unchanged count shows that the reset has stopped
  // them.
  Step(20, 1.0f);
  EXPECT_EQ(badge->reinitializations(), atReset);
}

}  // namespace

namespace {

// The clan banner is the same widget type under another object name and on another screen. The
// fixture's player has no clan, so no further state is needed.
TEST_F(ProceduralLeagueWidgetTest, TheClanBannerOfAPlayerWithoutAClanAsksToFindOne) {
  controller->BuildScreen("Competition", hostRect);
  Step(3);
  engine::SceneObject* object = host->FindChild("ClanLeagueWidget", true);
  auto* widget = object ? object->FindComponent<PLeagueWidget>() : nullptr;
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->leagueTag(), "Club League");
  EXPECT_EQ(widget->leagueName(), "No club");
  EXPECT_TRUE(widget->statusShown());
  EXPECT_EQ(widget->statusText(), "Find a club");
  // Checked apart from the press, because the empty list below would look the same if the banner
  // had no action at all.
  EXPECT_TRUE(widget->hasClickAction());
  // The clan search opens through the app's openers; no procedural screen is asked for.
  widget->OnBannerPressed();
  EXPECT_TRUE(opened.empty());
}

}  // namespace
