// Lobby widgets: the competition cards' two looks and their one tap handler, the super-VIP
// face, the club league's tap read at the moment of the tap, and the season pass's looks.
#include <any>

#include "net/records/SeasonPassRecords.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "app/Game.h"
#include "data/player/ContestStats.h"
#include "ui/lobby/LobbyNavigationWatch.h"
#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/lobby/widgets/VorlPassLobbyWidget.h"
#include "ui/widgets/TimerBase.h"

namespace {

using namespace Vorl::UI;
using Vorl::Config::VorlPassFinishInfo;
using Vorl::Config::VorlPassSeasonInfo;

// Each test builds a widget over hand-made child objects, taps it through OnPress and compares
// what the watch recorded. The part pointers are raw and describe the most recently built widget
// only: a second Make in one test redirects title, x2 and the rest to the new one.
class LobbyWidgetsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stats = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
    Step();
    // The game gets its stats before the watch is built on it, and both must exist before a test
    // taps anything.
    game = std::make_unique<Vorl::Game>();
    game->playerStats = stats;
    watch = std::make_unique<vorltest::lobby::LobbyNavigationWatch>(game.get());
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The watch was constructed from a raw pointer to the game, so it goes first; the engine's own
    // teardown runs before either.
    watch.reset();
    game.reset();
  }
  template <class W>
  W* Make() {
    // The parts are complete before W is added, so the widget finds its children in place from the
    // moment it is created.
    return MakeParts()->MakeComponent<W>();
  }
  // Nothing passes these children to the widget, so their names and their place under the root are
  // the only link; renaming one here would break it.
  engine::SceneObject* MakeParts() {
    auto* root = engine::SceneObject::Create("Widget", engine::Ui::canvas());
    root->MakeComponent<engine::RectTransform>();
    auto part = [root](const char* name) {
      auto* o = engine::SceneObject::Create(name, root);
      o->MakeComponent<engine::RectTransform>();
      return o;
    };
    title = part("_titleText")->MakeComponent<engine::Text>();
    details = part("_additionalInfoDetailsText")->MakeComponent<engine::Text>();
    x2 = part("_x2Image");
    sVip = part("_sVipImage");
    timerObject = part("_timer");
    timerObject->MakeComponent<Vorl::Widgets::Timer>();
    return root;
  }
  // The player the facade reads the rewards of, and what the taps asked the facade to show.
  Vorl::PlayerStats* stats = nullptr;
  std::unique_ptr<Vorl::Game> game;
  std::unique_ptr<vorltest::lobby::LobbyNavigationWatch> watch;
  engine::Text* title = nullptr;
  engine::Text* details = nullptr;
  engine::SceneObject* x2 = nullptr;
  engine::SceneObject* sVip = nullptr;
  engine::SceneObject* timerObject = nullptr;
};

TEST_F(LobbyWidgetsTest, CompetitionCardsSwitchBetweenTheirLooks) {
  auto* league = Make<LeagueLobbyWidget>();
  const auto later = Vorl::Widgets::TimerBase::Now().AddSeconds(3600);
  league->Initialize("", "Silver league", later);
  // With an empty title the details string is ignored, even though it is not empty itself.
  league->UpdateAdditionalInfo("", "whatever the details");
  EXPECT_EQ(title->text(), "Silver league") << "an empty info title shows the stored title";
  EXPECT_FALSE(details->sceneObject()->isActive()) << "and hides the details";
  league->UpdateAdditionalInfo("Newcomer", "Earn 3 vorls");
  EXPECT_EQ(title->text(), "Newcomer");
  EXPECT_TRUE(details->sceneObject()->isActive());
  EXPECT_EQ(details->text(), "Earn 3 vorls");

  league->InitializeResultsState("", "Reward");
  EXPECT_TRUE(league->isResults());
  EXPECT_FALSE(league->isTimerActive());
  EXPECT_FALSE(timerObject->isActive());
  EXPECT_EQ(title->color(), league->_titleRewardColor);

  league->SetX2Active(true);
  EXPECT_TRUE(x2->isActive());
  league->SetActive(false);
  EXPECT_FALSE(league->isActive());
}

// Recorded requests are compared as whole lists, so a leftover handler from an earlier state would
// show up as an extra entry.
TEST_F(LobbyWidgetsTest, EachStateHoldsExactlyItsOwnTapHandler) {
  auto* league = Make<LeagueLobbyWidget>();
  const auto later = Vorl::Widgets::TimerBase::Now().AddSeconds(60);
  // Both rewards are in place before any results tap, because the reward dialogs are opened for
  // rewards held in the stats.
  stats->league().rewards.push_back(Vorl::Reward{{R"({"prevLeagueId":3})"}});
  stats->contestStats().rewards.push_back(Vorl::ContestReward{"spring", "c1", {}});
  league->Initialize("", "League", later);
  // The repeat is deliberate: if Initialize added a handler instead of replacing it, the single
  // tap below would record LeaguesScreen twice.
  league->Initialize("", "League", later);
  league->OnPress();
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"screen LeaguesScreen"})) << "initialised twice, opened once";
  watch->Clear();
  league->InitializeResultsState("", "Reward");
  league->OnPress();
  Step();  // the facade releases the reward dialog at its next frame
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"dialog LeagueRewardDialog"}));

  watch->Clear();
  auto* contest = Make<ContestLobbyWidget>();
  contest->Initialize("", "Spring cup", later);
  contest->OnPress();
  // The list is not cleared between the two taps, so the check below also covers their order:
  // screen first, then dialog.
  contest->InitializeResultsState("", "Reward");
  contest->OnPress();
  Step();
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"screen ContestScreen", "dialog ContestRewardsDialog"}));
}

TEST_F(LobbyWidgetsTest, TheSuperVipFaceLastsOneTapAndGivesTheDoubleMarkerBack) {
  auto* league = Make<LeagueLobbyWidget>();
  league->Initialize("", "League", Vorl::Widgets::TimerBase::Now().AddSeconds(60));
  // The marker has to be on before the icon is activated, otherwise there would be nothing to hide
  // and later give back.
  league->SetX2Active(true);
  int disabled = 0;
  league->ActivateSVipIcon([&] { ++disabled; });
  EXPECT_TRUE(sVip->isActive());
  EXPECT_FALSE(x2->isActive()) << "the icon takes the double marker's place";
  league->OnPress();
  Step();  // the facade releases the promotion at its next frame
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"dialog VipPromoDialog"}));
  EXPECT_EQ(watch->texts, (std::vector<std::string>{"fromBottomWidget"}));
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(sVip->isActive());
  EXPECT_TRUE(x2->isActive());
  // The promotion is still in the list from the first tap, so only the last entry is checked; the
  // assertion before it keeps back() off an empty vector.
  league->OnPress();
  ASSERT_FALSE(watch->requests.empty());
  EXPECT_EQ(watch->requests.back(), "screen LeaguesScreen") << "the league handler is back";
}

// One Initialize serves both taps. With haventClan the tap leads to the clan search and an empty
// text; after the change to active the same widget opens the league with "fromMetaWidget". A
// status captured during Initialize would give the search screen twice.
TEST_F(LobbyWidgetsTest, TheClubLeagueTapReadsTheStatusWhenItHappens) {
  stats->clanLeague().SetNewStatus(Vorl::ClanLeagueStatus::haventClan);
  auto* club = Make<ClubLeagueLobbyWidget>();
  club->Initialize("", "Club league", Vorl::Widgets::TimerBase::Now().AddSeconds(60));
  club->OnPress();
  stats->clanLeague().SetNewStatus(Vorl::ClanLeagueStatus::active);  // joined a clan, no re-initialising
  club->OnPress();
  EXPECT_EQ(watch->requests, (std::vector<std::string>{"screen ClanSearchScreen", "screen ClanLeagueScreen"}));
  EXPECT_EQ(watch->texts, (std::vector<std::string>{"", "fromMetaWidget"}));
}

TEST(VorlPassWidgetStatesTest, SecondsLeftAreComparedSigned) {
  using S = VpWidgetState;
  const uint64_t now = 1'800'000'000;
  VorlPassFinishInfo finish;
  // The warning starts within 259200 seconds of the end and the blinking within 3600. So 604800
  // seconds left stays standard, 172800 gives warningTimer and 600 gives warningTimerBlink.
  finish.interfaceChangedPeriod = 3 * 86400;
  finish.metaTimerBlinkPeriod = 3600;
  struct Case {
    const char* name;
    // Seconds from now to the season's end, negative once it has passed. Zero and -3600 are below
    // both periods yet expect standard, so being under a period is not enough to warn.
    int64_t endOffset;
    bool hasReward, premium;
    int level, lastLevel;
    S last;
  };
  // The last three rows fix precedence: a reward, or a last level without premium, wins over the
  // blinking timer at 600 seconds left, while premium at level 12 of 10 stays standard.
  const Case cases[] = {
      {"a week left", 7 * 86400, false, true, 3, 10, S::standard},
      {"two days left", 2 * 86400, false, true, 3, 10, S::warningTimer},
      {"ten minutes left", 600, false, true, 3, 10, S::warningTimerBlink},
      {"ends now", 0, false, true, 3, 10, S::standard},
      {"ended an hour ago", -3600, false, true, 3, 10, S::standard},
      {"reward inside the warning period", 600, true, true, 3, 10, S::reward},
      {"last level without premium", 600, false, false, 10, 10, S::buyPremium},
      {"last level with premium", 7 * 86400, false, true, 12, 10, S::standard},
  };
  for (const auto& c : cases) {
    VorlPassSeasonInfo season;
    // The sum is done in signed arithmetic so a negative offset works: an hour ago gives
    // 1799996400.
    season.endTime = static_cast<uint64_t>(static_cast<int64_t>(now) + c.endOffset);
    season.hasReward = c.hasReward;
    season.premium = c.premium;
    season.levelId = c.level;
    season.lastLevel = c.lastLevel;
    const auto states = VorlPassLobbyWidget::States(season, finish, now);
    // Guards front() and back(), which are undefined on an empty container. A failure here ends
    // the whole test, while the expectations below name the case and let the loop go on.
    ASSERT_FALSE(states.empty());
    // Standard leads the list in every case, and the state that sets a case apart is expected at
    // the end.
    EXPECT_EQ(states.front(), S::standard) << c.name;
    EXPECT_EQ(states.back(), c.last) << c.name;
  }
}

TEST_F(LobbyWidgetsTest, ASeasonPassWithoutConfigurationLogsAndHasNoTap) {
  // Capturing starts before Initialize, since that call is what writes the message.
  vorltest::LogCapture log;
  auto* root = engine::SceneObject::Create("Pass", engine::Ui::canvas());
  root->MakeComponent<engine::RectTransform>();
  auto* pass = root->MakeComponent<VorlPassLobbyWidget>();
  pass->Initialize();
  EXPECT_TRUE(log.Contains("[vorlPassConfig] seasonInfo or finishInfo is null"));
  pass->OnPress();
  EXPECT_TRUE(watch->requests.empty());
}

}  // namespace
