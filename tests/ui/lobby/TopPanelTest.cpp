// The header bar against a real player state: what each competition panel shows, where its tap
// leads, the double-points shine, and the server's "widget.change" through the session socket.
#include <algorithm>
#include <cmath>
#include <any>
#include <limits>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendSession.h"
#include "net/backend/ServerTime.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/backend/BackendTestSupport.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestStatPanel.h"
#include "progress/leagues/StatPanels.h"
#include "sandbox/LobbyWidgetRoutes.h"
#include "sandbox/SessionSocket.h"
#include "shop/offers/SalesController.h"
#include "shop/payments/CoinsPanel.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/top/TopPanel.h"
#include "app/Game.h"
#include "ui/lobby/LobbyNavigationWatch.h"

namespace {

// The panels follow a sale's start and end events; the sale's own clock is not what they test.
void StartSale(Vorl::SaleX2Controller& sale) {
  // The flag goes up before the event fires, so a listener that reads isActive while handling
  // onStarted already sees a running sale. CompleteSale keeps the same order the other way round.
  sale.isActive = true;
  sale.onStarted.Invoke();
}
void CompleteSale(Vorl::SaleX2Controller& sale) {
  sale.isActive = false;
  sale.onCompleted.Invoke();
}

using namespace backend_test;
using namespace Vorl::UI;
using Vorl::LeagueStatus;

// Fixture for the full bar with a live player state. Its own sales and event contest controllers
// are plugged into the LobbyControllers singleton, a Game carries the player state, and a
// navigation watch records the screens and dialogs that taps ask for. Tests change the state first
// or after MakePanel, depending on whether they check the initial reading or the following of a
// change.
class TopPanelTest : public BackendTest {
 protected:
  // Everything the panel looks up is put in place here, before MakePanel instantiates the prefab.
  // The closing lines set the baseline the tests start from: 50 vorles and an active league, which
  // the first test's table shows as an enabled league panel with no info text.
  void SetUp() override {
    BackendTest::SetUp();
    BackendEventDispatch::ClearAllListenersForTests();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    LobbyControllers::Get().sales = &sales;
    LobbyControllers::Get().eventContest = &eventContest;
    game = std::make_unique<Vorl::Game>();
    game->playerStats = playerStats;
    watch = std::make_unique<vorltest::lobby::LobbyNavigationWatch>(game.get());
    playerStats->profile().vorlesCount = 50;
    playerStats->league().leagueId = 2;
    playerStats->league().expire = 3600;
    playerStats->league().SetStatus(LeagueStatus::active);
  }
  // LobbyControllers holds addresses of this fixture's members and ModulesConfig is a singleton,
  // so both are reset here. Otherwise the next test would meet dangling controllers or the event
  // module that an earlier test switched on.
  void TearDown() override {
    LobbyControllers::Reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    BackendEventDispatch::ClearAllListenersForTests();
    BackendTest::TearDown();
    // The watch was built on the raw game pointer, so it has to go before the game does.
    watch.reset();
    game.reset();
  }
  // Instantiates the bar from its prefab and runs one frame before anything is read. Callers
  // dereference the panels straight away, so a missing one is recorded as a failure and then
  // aborts the run, instead of returning a null that would crash somewhere less telling.
  TopPanel* MakePanel() {
    engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/TopPanel", engine::Ui::canvas());
    auto* panel = root->FindComponent<TopPanel>();
    Step();
    if (!panel || !panel->_coinsPanel || !panel->_leaguePanel || !panel->_clubLeaguePanel || !panel->_contestPanel ||
        !panel->_eventcontestPanel) {
      ADD_FAILURE() << "the prefab lacks a panel";
      std::abort();
    }
    // This place name travels with the taps: the test of what taps open finds it again as the
    // second entry of watch->texts.
    panel->SetupStatisticPlace("fromMetaHeaderInfo");
    return panel;
  }
  // Reads the text through the shared base class, so the league and contest panels can both be
  // checked with one helper.
  static std::string Info(Vorl::UI::ValuePanelWithTimer* panel) { return panel->additionalInfo(); }

  Vorl::GameConfig* config = nullptr;
  // LobbyControllers is given the addresses of sales and eventContest, so they are plain members
  // that live as long as the fixture, and TearDown clears the pointers before they go.
  Vorl::SalesController sales;
  Vorl::EventContestController eventContest;
  // What the taps asked the app's screens and dialogs to show, through the facade.
  std::unique_ptr<Vorl::Game> game;
  // Declared after game, so even without the explicit resets in TearDown it would be destroyed
  // first.
  std::unique_ptr<vorltest::lobby::LobbyNavigationWatch> watch;
};

TEST_F(TopPanelTest, LeaguePanelByStatusRewardsAndVorles) {
  // One row is a player state and the look it must give. A pending reward outranks the rest: one
  // vorles in an active league gives a disabled "Unavailable", but the same player with a reward
  // gets an enabled "Results". A league that has not started is disabled with no text at all,
  // unlike a waiting or banned one.
  struct Case {
    const char* name;
    LeagueStatus status;
    uint64_t vorles;
    bool withReward;
    bool disabled;
    const char* info;
  };
  const Case cases[] = {
      {"active", LeagueStatus::active, 50, false, false, ""},
      {"newbie although active", LeagueStatus::active, 1, false, true, "Unavailable"},
      {"reward", LeagueStatus::waitingResults, 50, true, false, "Results"},
      {"reward of a newbie", LeagueStatus::active, 1, true, false, "Results"},
      {"waiting", LeagueStatus::waitingResults, 50, false, true, "Waiting"},
      {"banned", LeagueStatus::unavailableBan, 50, false, true, "Unavailable"},
      {"not started", LeagueStatus::waitingStart, 50, false, true, ""},
  };
  TopPanel* panel = MakePanel();
  // The rows share one panel, so each also proves that nothing of the previous row's look is left
  // behind, such as the "Results" text once the rewards are cleared.
  for (const auto& c : cases) {
    // Vorles and rewards are written before SetStatus, because the status change is what makes the
    // panel read them. The second row sets the same status as the first, so a repeated status has
    // to refresh the panel too.
    playerStats->profile().vorlesCount = c.vorles;
    playerStats->league().rewards.clear();
    if (c.withReward) playerStats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":3})"}});
    playerStats->league().SetStatus(c.status);  // the panel follows the status change
    EXPECT_EQ(panel->_leaguePanel->isDisabled(), c.disabled) << c.name;
    EXPECT_EQ(Info(panel->_leaguePanel), c.info) << c.name;
  }
}

TEST_F(TopPanelTest, ARewardKeepsTheCountdownItHad) {
  TopPanel* panel = MakePanel();
  const auto endBefore = panel->_leaguePanel->endTime();
  // The new expire differs widely from the 3600 of SetUp, so a panel that recomputed its countdown
  // when the reward arrived would end at another time and fail the comparison below.
  playerStats->league().expire = 99999;
  playerStats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":3})"}});
  // The reward is announced through CheckRewardsChanged alone, with no status change, so this
  // covers the other way the panel learns of a reward.
  playerStats->league().CheckRewardsChanged();
  EXPECT_EQ(panel->_leaguePanel->endTime(), endBefore);
  EXPECT_EQ(Info(panel->_leaguePanel), "Results");
}

// Walks through the order of precedence between two panels of which one shows at a time: a running
// contest gives way to a running event, and the event gives way once the contest has results to
// collect.
TEST_F(TopPanelTest, TheEventPanelTakesTheRunningContestsPlace) {
  auto contest = std::make_shared<Vorl::Contest>();
  contest->id = "spring";
  contest->finishTime = static_cast<uint64_t>(Vorl::Utils::DateTime::UtcNow().ClockSeconds() + 7200);
  // Set before the panel is made, so the contest must be found by the panel's first check without
  // any event from outside.
  playerStats->contestStats().contest = contest;
  TopPanel* panel = MakePanel();
  EXPECT_TRUE(panel->_contestPanel->sceneObject()->isActive()) << "a running contest shows";
  EXPECT_FALSE(panel->_eventcontestPanel->sceneObject()->isActive()) << "no event runs";

  Vorl::Config::ModulesConfig::instance().Setup();
  // The module's end time is computed an hour past the server's clock, so the event is running
  // whenever the test is run. The contest above gets its two hours from the UTC clock instead.
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {{"event_contest", true, {R"({"type":4,"endTime":)" + std::to_string(Vorl::Network::ServerTime::time() + 3600) + "}"}}});
  // Nothing here relies on the bar noticing the new module by itself: both checks are called by
  // hand after the config changes, and again after the reward is added.
  panel->CheckContestWidgetVisible();
  panel->CheckEventContestWidget();
  EXPECT_FALSE(panel->_contestPanel->sceneObject()->isActive());
  EXPECT_TRUE(panel->_eventcontestPanel->sceneObject()->isActive());

  // The reward carries the id of the contest that is still set. With it the contest panel returns
  // although the event has not ended, and it is enabled so that the player can open the results.
  playerStats->contestStats().rewards.push_back(Vorl::ContestReward{"spring", "c1", {}});
  panel->CheckContestWidgetVisible();
  panel->CheckEventContestWidget();
  EXPECT_TRUE(panel->_contestPanel->sceneObject()->isActive()) << "contest results keep the contest panel";
  EXPECT_FALSE(panel->_eventcontestPanel->sceneObject()->isActive());
  EXPECT_EQ(Info(panel->_contestPanel), "Results");
  EXPECT_FALSE(panel->_contestPanel->isDisabled());
}

// The event panel lifted on request stays up through a fly until pulled back; a fly alone lifts it
// without counting as a request.
TEST_F(TopPanelTest, TheEventPanelLiftedOnRequestStaysUpThroughAFlyUntilPulledBack) {
  TopPanel* panel = MakePanel();
  auto* event = panel->_eventcontestPanel;
  // The hold for a fly lifts the panel but leaves bringToFrontManually false. The two reasons for
  // being in front are kept apart, since only the requested lift must outlast the fly.
  event->WillManuallyChangeValue();
  EXPECT_TRUE(event->isInFront());
  EXPECT_FALSE(event->bringToFrontManually()) << "a fly is no request";
  // Returns the panel to the bar so that the second half starts clean, this time with the request
  // made before the fly.
  event->PullBack();
  event->BringToFront();
  event->WillManuallyChangeValue();
  EXPECT_TRUE(event->bringToFrontManually());
  event->SetValue(5);
  // 130 frames at 1/60 s are about 2.2 seconds. The coins test shows that this is long enough for
  // a panel lifted only by a fly to drop back, so still being in front here is due to the request.
  Step(130, 1.0f / 60);
  EXPECT_TRUE(event->isInFront()) << "up on request";
  event->PullBack();
  EXPECT_FALSE(event->isInFront());
  EXPECT_FALSE(event->bringToFrontManually());
}

TEST_F(TopPanelTest, TapsOpenWhatTheStateCallsFor) {
  TopPanel* panel = MakePanel();
  // Each tap below leaves exactly one entry in watch->requests, in tap order. The league panel is
  // tapped without and then with a reward, giving the screen and then the reward dialog; the club
  // panel is tapped without a clan and then in an active league, giving the search and then the
  // league screen.
  panel->_leaguePanel->OnPressed();
  playerStats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":3})"}});
  panel->_leaguePanel->OnPressed();
  Step();  // the facade releases the reward dialog at its next frame
  playerStats->clanLeague().SetNewStatus(Vorl::ClanLeagueStatus::haventClan);
  panel->_clubLeaguePanel->OnPressed();
  playerStats->clanLeague().SetNewStatus(Vorl::ClanLeagueStatus::active);
  panel->_clubLeaguePanel->OnPressed();
  panel->_contestPanel->OnPressed();
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"screen LeaguesScreen", "dialog LeagueRewardDialog", "screen ClanSearchScreen",
                                                        "screen ClanLeagueScreen", "screen ContestScreen"}));
  EXPECT_EQ(watch->texts, (std::vector<std::string>{"", "fromMetaHeaderInfo"}));
  watch->Clear();
  // With the flag off the tap must leave no request at all. The log was cleared just before, so
  // the reward still pending from above cannot hide a dialog request.
  panel->eneabledClickOnleagueWidget = false;
  panel->_leaguePanel->OnPressed();
  EXPECT_TRUE(watch->requests.empty()) << "a layout may switch the league tap off";
}

TEST_F(TopPanelTest, DoublePointsSalesLightTheirPanels) {
  TopPanel* panel = MakePanel();
  EXPECT_FALSE(panel->_leaguePanel->shining());
  // Only two of the sales start, so the dark club panel below shows that each panel follows its
  // own sale and not just any sale.
  StartSale(sales.x2League);
  StartSale(sales.x2Contest);
  EXPECT_TRUE(panel->_leaguePanel->shining());
  EXPECT_TRUE(panel->_contestPanel->shining());
  EXPECT_FALSE(panel->_clubLeaguePanel->shining());
  // Ended while the bar is still active, which proves that a completed sale does put the shine
  // out. Without this step the contest panel that stays lit after deactivation would prove little.
  CompleteSale(sales.x2League);
  EXPECT_FALSE(panel->_leaguePanel->shining());
  panel->sceneObject()->SetActive(false);
  CompleteSale(sales.x2Contest);
  EXPECT_TRUE(panel->_contestPanel->shining()) << "a hidden panel no longer follows the sales";
}

TEST_F(TopPanelTest, CoinsFollowTheMoneyAndAHeldPanelWaitsForTheFlights) {
  // Set before the panel exists, so the first expectation covers the value read at creation and
  // the later Replace calls cover the following of changes.
  playerStats->money().Replace(500);
  TopPanel* panel = MakePanel();
  EXPECT_EQ(panel->_coinsPanel->value(), 500);
  // World coordinates are used because a lifted pill need not share a parent with the others,
  // which would make local positions incomparable.
  const auto left = [](engine::Component* pill) { return engine::RectTransform::Of(pill->sceneObject())->worldCorners()[0].x; };
  ASSERT_LT(left(panel->_coinsPanel), left(panel->_leaguePanel)) << "the coins lead the bar";
  playerStats->money().Replace(700);
  EXPECT_EQ(panel->_coinsPanel->value(), 700);
  // From here the panel is held: the change to 900 must not show, so the old 700 stays until
  // SetValue delivers the new amount by hand. Without the hold the counter would jump ahead of the
  // flying prizes.
  panel->_coinsPanel->WillManuallyChangeValue();
  EXPECT_TRUE(panel->_coinsPanel->isInFront()) << "lifted over the dialogs while the prizes fly";
  playerStats->money().Replace(900);
  EXPECT_EQ(panel->_coinsPanel->value(), 700);
  panel->_coinsPanel->SetValue(900);
  // About 2.2 seconds of frames, enough for the hand change to finish and for the panel to drop
  // back without a PullBack.
  Step(130, 1.0f / 60);
  EXPECT_FALSE(panel->_coinsPanel->isInFront());
  // Frames for the layout to settle, since the position in the bar is compared next.
  Step(2);
  EXPECT_LT(left(panel->_coinsPanel), left(panel->_leaguePanel)) << "back in its place in the bar, not after its last pill";
  // The whole bar lifted over a shop and pulled back, pill by pill: the coins still lead it.
  panel->BringToFront();
  panel->PullBack();
  Step(2);
  EXPECT_LT(left(panel->_coinsPanel), left(panel->_leaguePanel)) << "whatever else was lifted with it";
  playerStats->money().Replace(950);
  EXPECT_EQ(panel->_coinsPanel->value(), 950) << "it follows the money again";
}

// A bar drawn smaller than its prefab, as the table draws it: a pill lifted over a card or a
// dialog stays where and as large as it was drawn, and the pills after it keep their places.
TEST_F(TopPanelTest, ALiftedPillKeepsItsPlaceAndSizeAndTheBarDoesNotCloseUnderIt) {
  playerStats->money().Replace(1060);
  TopPanel* panel = MakePanel();
  // The scale is what gives this test its teeth. A pill moved out of the bar without carrying the
  // 0.7 along would be drawn about 1.43 times as large, and its corners would miss the stored
  // ones.
  engine::RectTransform::Of(panel->sceneObject())->SetLocalScale({0.7f, 0.7f, 1});
  Step(2);
  const auto corners = [](engine::Component* pill) { return engine::RectTransform::Of(pill->sceneObject())->worldCorners(); };
  const auto coinsBefore = corners(panel->_coinsPanel);
  const auto leagueBefore = corners(panel->_leaguePanel);
  // Compares all four corners within half a unit in x and y, so a change of size is caught as well
  // as a shift.
  const auto near = [](const std::array<engine::Vector3, 4>& a, const std::array<engine::Vector3, 4>& b) {
    for (int i = 0; i < 4; ++i)
      if (std::abs(a[i].x - b[i].x) > 0.5f || std::abs(a[i].y - b[i].y) > 0.5f) return false;
    return true;
  };
  panel->_coinsPanel->BringToFront();
  Step(2);
  ASSERT_TRUE(panel->_coinsPanel->isInFront());
  EXPECT_TRUE(near(corners(panel->_coinsPanel), coinsBefore)) << "drawn where it was, at the bar's scale";
  EXPECT_TRUE(near(corners(panel->_leaguePanel), leagueBefore)) << "the next pill does not slide under it";
  panel->_coinsPanel->PullBack();
  Step(2);
  EXPECT_TRUE(near(corners(panel->_coinsPanel), coinsBefore)) << "back in its place";
  EXPECT_TRUE(near(corners(panel->_leaguePanel), leagueBefore));
}

TEST_F(TopPanelTest, AHandChangeLiftsTheLeaguePanelForItselfAndALiftOnRequestStaysUntilPulledBack) {
  playerStats->profile().tourPoints.Replace(40);
  TopPanel* panel = MakePanel();
  auto* league = panel->_leaguePanel;
  // The static pointer must name the panel that was just created, since it is how other code
  // reaches the league panel on screen.
  EXPECT_EQ(Vorl::LeagueStatPanel::currentVisible, league);
  league->WillManuallyChangeValue();
  EXPECT_TRUE(league->isInFront());
  EXPECT_FALSE(league->isLiftedOnRequest());
  // The model moves to 90 while the panel is held, and the panel goes on showing 40 until SetValue
  // lands the same 90.
  playerStats->profile().tourPoints.Replace(90);
  EXPECT_EQ(league->value(), 40) << "the tour points wait while the points fly";
  league->SetValue(90);  // the flight lands
  Step(130, 1.0f / 60);
  EXPECT_FALSE(league->isInFront());
  EXPECT_EQ(league->value(), 90);
  playerStats->profile().tourPoints.Replace(95);
  EXPECT_EQ(league->value(), 95) << "it follows the tour points again";
  // Lifted for a hint, a hand change does not drop it.
  league->BringToFront();
  // The same hold as before, but now on a panel already lifted by BringToFront. The equal wait
  // that dropped it above must leave it up, and only PullBack takes it down.
  league->WillManuallyChangeValue();
  league->SetValue(95);
  Step(130, 1.0f / 60);
  EXPECT_TRUE(league->isInFront());
  EXPECT_TRUE(league->isLiftedOnRequest());
  league->PullBack();
  EXPECT_FALSE(league->isInFront());
  playerStats->profile().tourPoints.Replace(99);
  EXPECT_EQ(league->value(), 99);
}

// The coins, the tour points and the contest points are unsigned: past the signed range each panel
// shows the largest value it holds, never a negative one.
TEST_F(TopPanelTest, ABalancePastTheSignedRangeShowsAsTheLargestValueNeverNegative) {
  TopPanel* panel = MakePanel();
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  // A plain cast of 2^63 to int64_t would come out as the most negative value, and the largest
  // uint64_t as -1; both must show 9223372036854775807. That value itself passes unchanged, and
  // the closing 42 proves that a capped panel comes back to ordinary amounts.
  const struct {
    uint64_t money;
    int64_t shown;
  } cases[] = {{uint64_t{1} << 63, kLargest}, {std::numeric_limits<uint64_t>::max(), kLargest},
               {static_cast<uint64_t>(kLargest), kLargest}, {42, 42}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    playerStats->money().Replace(c.money);
    EXPECT_EQ(panel->_coinsPanel->value(), c.shown);
    playerStats->profile().tourPoints.Replace(c.money);
    EXPECT_EQ(panel->_leaguePanel->value(), c.shown) << "league";
    if (panel->_contestPanel) {
      playerStats->profile().contestPoints.Replace(c.money);
      // The coins and league panels follow Replace by themselves; the contest value is refreshed
      // by hand here before it is read.
      panel->_contestPanel->UpdateValue();
      EXPECT_EQ(panel->_contestPanel->value(), c.shown) << "contest";
    }
  }
}

// The club league's score comes from the server as any number the reader takes: the panel shows
// a finite one held to what it holds, and 0 for anything else.
TEST_F(TopPanelTest, TheClubLeaguePanelShowsAFiniteScoreHeldToItsRangeAndNothingElse) {
  playerStats->clanLeague().SetupDependencies(backend, playerStats);
  TopPanel* panel = MakePanel();
  // Scores are pasted into the JSON as written, so the quoted rows arrive as strings and the
  // others as numbers. 12.9 loses its fraction and shows 12. Both 1e30 and 1e300 exceed the
  // int64_t limit of about 9.2e18, but the first is capped at that limit while the second is
  // already too large for the record and shows 0.
  const struct {
    const char* name;
    const char* score;  // as the server writes it
    int64_t shown;
  } cases[] = {
      {"a score", "12.9", 12},
      {"not a number", R"("nan")", 0},
      {"infinite", R"("inf")", 0},
      {"infinite below", R"("-inf")", 0},
      {"past the range the record holds", "1e300", 0},
      {"past the panel's range", "1e30", std::numeric_limits<int64_t>::max()},
      {"below zero", "-5", 0},
      {"a score again", "7", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = std::string(R"({"league_id":2,"time_left":600,"status":1,"score":)") + c.score + "}";
    // The body is captured by copy because the server keeps the handler until the next row
    // replaces it, after this row's string is gone.
    server.SetHandler("api/clan/get_league", [data](const sandbox::ReceivedRequest&) {
      return sandbox::Answer::Envelope(nlohmann::json{{"data", nlohmann::json::parse(data)}});
    });
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto load = engine::Routines::Start(nullptr, playerStats->clanLeague().LoadClubLeague(state));
    // The load is a routine that advances only as frames are stepped. The limit turns a load that
    // hangs into a failed assertion.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !load.IsRunning(); }, 600)) << "the load never ended";
    ASSERT_TRUE(state->isSuccess()) << state->error();
    ASSERT_EQ(playerStats->clanLeague().status, Vorl::ClanLeagueStatus::active);
    panel->_clubLeaguePanel->UpdateValue();
    EXPECT_EQ(panel->_clubLeaguePanel->value(), c.shown);
    ASSERT_TRUE(panel->_clubLeaguePanel->_valueText);
    // The expected text is built with the panel's own format, so the check holds whatever format
    // the prefab carries.
    EXPECT_EQ(panel->_clubLeaguePanel->_valueText->text(), FormatPanelValue(c.shown, panel->_clubLeaguePanel->_valueFormat));
  }
}

// Opens a session against the sandbox socket and returns false on a timeout or a failed reconnect.
// The session, the socket address and the session environment are all set before Reconnect starts,
// because the connection is made from them.
bool Connect(BackendTest& test, sandbox::SessionSocket& socket) {
  socket.SetSession(4242, "sid-4242");
  test.settings->serversSettings[1].socketUrl = socket.url();
  test.settings->socketPingDelay = 5;
  test.settings->SetCurrentServer("Sandbox");
  SessionEnvironment env;
  env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
  env.currentSocnet = [] { return Vorl::SocnetType::MobileDevice; };
  test.backend->SetupSessionDependencies(env);
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  auto h = test.backend->StartRoutine(state->SafeContinue(test.backend->Reconnect(state)));
  if (!engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000)) return false;
  // Events queued while connecting are delivered here, before the caller adds listeners or makes a
  // panel. A finished routine may still have failed, so the answer comes from state.
  test.backend->ProcessDelayedEvents();
  return state->isSuccess();
}

TEST_F(TopPanelTest, TheServerTurnsTheLeaguePanelIntoTheSuperVipFaceAndTheListenerGoesWithThePanel) {
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  ASSERT_TRUE(Connect(*this, socket));
  TopPanel* panel = MakePanel();
  auto* league = panel->_leaguePanel;
  // Each push is followed by a marker push the test can wait for: pushes arrive in order.
  int markers = 0;
  BackendConnection::AddEventsListener<Vorl::Network::Events::ChangeWidget>(
      Vorl::Utils::Delegate<void(const Vorl::Network::Events::ChangeWidget&)>([&](const Vorl::Network::Events::ChangeWidget& e) {
        if (e.widgetType == "marker") ++markers;
      }));
  // Sends the wanted type and then the marker, and steps until the marker count rises. As pushes
  // keep their order, the wanted one has been delivered by then, even when the panel is meant to
  // ignore it. Received events wait in a queue, so every step has to call ProcessDelayedEvents.
  auto push = [&](const std::string& type) {
    const int before = markers;
    for (const auto& p : {sandbox::LobbyWidgetPushes::ChangeWidget(type), sandbox::LobbyWidgetPushes::ChangeWidget("marker")})
      socket.Push(p.first, p.second);
    const bool arrived = engine::Engine::StepUntil([&] {
      backend->ProcessDelayedEvents();
      return markers > before;
    }, 600);
    EXPECT_TRUE(arrived) << type;
    // Covers the 25 frames after which the super VIP face starts to shine.
    Step(30);
  };
  push("bottomBanner");
  EXPECT_FALSE(league->isSuperVipShown()) << "other widget types are ignored";
  push("supervip");
  ASSERT_TRUE(league->isSuperVipShown());
  EXPECT_TRUE(league->shining()) << "25 frames later the cup gives way to the shine";
  league->OnPressed();
  EXPECT_FALSE(league->isSuperVipShown()) << "a tap puts the league face back";
  EXPECT_EQ(std::count(watch->requests.begin(), watch->requests.end(), "screen LeaguesScreen"), 0)
      << "that tap opens the promotion, not the leagues";

  // Destroys the bar and runs a frame before the last push. That push returns only once its marker
  // has arrived, so the "supervip" before it was dispatched with the panel gone; a listener left
  // behind would then be called on a destroyed object.
  engine::SceneObject::Destroy(panel->sceneObject());
  Step();
  push("supervip");  // a destroyed panel is no longer called
  SUCCEED();
}

TEST_F(TopPanelTest, TheSwitcherShowsOneBar) {
  auto* root = engine::SceneObject::Create("Switcher", engine::Ui::canvas());
  auto* topObject = engine::SceneObject::Create("_topPanel", root);
  auto* top = topObject->MakeComponent<TopPanel>();
  auto* voice = engine::SceneObject::Create("_voiceGameTopPanel", root);
  // Made after both children exist. The voice game panel is never assigned, yet the switcher holds
  // it, as the assertion below checks; the top panel is assigned by hand.
  auto* switcher = root->MakeComponent<TopPanelSwitcher>();
  switcher->_topPanel = top;
  ASSERT_EQ(switcher->_voiceGameTopPanel.get(), voice);
  struct Case {
    bool voiceGame, active, topShown, voiceShown;
  };
  // All four combinations: the mode picks which bar shows, and an inactive switcher hides both.
  // Initialize comes first in each round, then SetPanelActive.
  for (const Case c : {Case{false, true, true, false}, Case{true, true, false, true}, Case{true, false, false, false},
                       Case{false, false, false, false}}) {
    switcher->Initialize(c.voiceGame);
    switcher->SetPanelActive(c.active);
    EXPECT_EQ(topObject->isActive(), c.topShown) << c.voiceGame << c.active;
    EXPECT_EQ(voice->isActive(), c.voiceShown) << c.voiceGame << c.active;
  }
  // The last round left both bars hidden, so this also shows that the place reaches a top panel
  // that is not on screen.
  switcher->SetupStatisticPlace("fromRoomHeaderInfo");
  EXPECT_EQ(top->statisticPlace(), "fromRoomHeaderInfo");
}

// Starts from the bare engine fixture, so the bar wakes with no player state, controllers or
// backend behind it.
class TopPanelWithoutPlayerTest : public vorltest::EngineTest {};

TEST_F(TopPanelWithoutPlayerTest, EachCheckLogsAndLeavesThePanel) {
  // The capture starts before the prefab is instantiated, because the messages are logged while
  // the bar wakes and runs its first frame.
  vorltest::LogCapture log;
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/TopPanel", engine::Ui::canvas());
  Step();
  auto* panel = root->FindComponent<TopPanel>();
  ASSERT_NE(panel, nullptr);
  for (const char* where : {"CheckLeagueWidget", "CheckClubLeagueWidget", "CheckContestWidgetVisible"})
    EXPECT_TRUE(log.Contains(std::string("PlayerStats.readOnly == null in TopPanel.") + where)) << where;
  EXPECT_EQ(panel->_coinsPanel->value(), 0) << "a lobby shown before the player state arrives shows 0 coins";
  EXPECT_FALSE(panel->_eventcontestPanel->sceneObject()->isActive());
}

}  // namespace

namespace {

TEST_F(TopPanelTest, ThePartialPanelRunsTheLeagueCheckAndTap) {
  auto* root = engine::SceneObject::Create("Partial", engine::Ui::canvas());
  root->MakeComponent<engine::RectTransform>();
  engine::SceneObject* full = engine::Prefabs::Instantiate("Widgets/hdpi/TopPanel", root);
  Step();
  auto* partial = root->MakeComponent<TopPanelPartial>();
  partial->_coinsPanel = full->FindChild("_coinsPanel")->FindComponent<Vorl::CoinsPanel>();
  partial->_leaguePanel = full->FindChild("_leaguePanel")->FindComponent<Vorl::LeagueStatPanelWithSuperVip>();
  // Removes only the component and keeps its child pills, which the partial panel now uses. Left
  // in place, the full panel would react to the same status and sale events and could make the
  // checks pass on its own.
  engine::Component::Destroy(full->FindComponent<TopPanel>());  // only the partial panel follows the league
  Step();
  // The pills were assigned after the partial panel was made. Switching it off and on runs its
  // enabling code again, this time with the pills in place.
  partial->SetEnabled(false);
  partial->SetEnabled(true);
  partial->SetupStatisticPlace("fromDatingRoutes");
  playerStats->profile().vorlesCount = 1;
  playerStats->league().SetStatus(LeagueStatus::active);
  EXPECT_TRUE(partial->_leaguePanel->isDisabled()) << "a newcomer's league is greyed";
  EXPECT_EQ(partial->_leaguePanel->additionalInfo(), "Unavailable");
  StartSale(sales.x2League);
  EXPECT_TRUE(partial->_leaguePanel->shining());
  partial->_leaguePanel->OnPressed();
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"screen LeaguesScreen"}));
  // Hides the league pill and the partial panel's own object as well, so both are checked.
  partial->SetActiveAll(false);
  EXPECT_FALSE(partial->_leaguePanel->sceneObject()->isActive());
  EXPECT_FALSE(root->isActive());
}

}  // namespace
