// The league and clan screens read what to show from their show parameter: each kind a caller
// passes opens what it names, and a later plain show opens the default again.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/leagues/LeaguesScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/lobby/LobbyScreen.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "progress/leagues/LeagueSaleStickers.h"
#include "progress/leagues/LeagueScreenWidgets.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "net/records/CompetitionRecords.h"
#include "engine/ui/UiControls.h"
#include "shop/offers/SalesController.h"
#include "ui/widgets/TimerBase.h"
#include "core/utils/text/DateUtils.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace vorltest::progress {
namespace {

using namespace Vorl;
using LeagueClanScreensTest = ScreenShowTest;

// The cases run in order on purpose: the plain show follows one that opened page 1, so it fails if
// the screen remembers its earlier parameter.
TEST_F(LeagueClanScreensTest, TheLeagueScreenOpensThePageItsCallerNamesAndAPlainShowTheLeaguePage) {
  // The hall-of-fame page opens only where its module runs.
  engine::SceneObject::Create("Config")->MakeComponent<GameConfig>();
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  // An empty list of users is enough here: the page needs the module to be on, not any entries.
  modules.UpdateModules({{"hall_of_fame", true, {R"({"usersTop":[]})"}}});
  struct Case {
    const char* name;
    // Held as std::any because callers pass different types, and an empty one is a plain show.
    std::any parameter;
    int page;
  };
  // In the screen's own parameters the page is the second value, so {3, 1} opens page 1. A string
  // is no kind the screen knows, and it ends on page 0 like a plain show.
  const Case cases[] = {
      {"the lobby's hall-of-fame button", UI::LeaguesScreenParameters{1}, 1},
      {"a plain show after it", std::any(), 0},
      {"the screen's own parameters", LeaguesScreen::ShowParameters{3, 1}, 1},
      {"the variant itself", LeaguesScreenParameter{UI::LeaguesScreenParameters{0}}, 0},
      {"a show with a kind the screen does not take", std::any(std::string("hall")), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another screen goes in between, so that every case is a real opening of the league screen
    // and not a second show of the one already open.
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>(c.parameter);
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<LeaguesScreenView*>(screen->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page(), c.page);
  }
}

// For a foreign id the screen stays without data, and for the own clan it takes the record the
// player already holds. No server answers in this test, so that difference is visible at once.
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
  // The clan is stored on the player with the same id as the profile's clanId, which lets the
  // later plain show fill the screen locally.
  player->clan = own;

  auto* screen = Show<ClanScreen>(int32_t{99});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->parameter(), 99);
  EXPECT_EQ(screen->currentClanData(), nullptr) << "another clan waits for the server's record";

  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  // If the parameter of 99 were still in force, the clan data would be null here as it was above.
  screen = Show<ClanScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->currentClanData(), nullptr);
  EXPECT_EQ(screen->currentClanData()->id, 11);
  auto* view = dynamic_cast<ClanScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->nameLabel()->text(), "Night Owls");
  // The player owns this clan and is its only member, and the way to leave is still shown.
  EXPECT_TRUE(view->leaveShown());
}


// The player's points come from their own line in the cached tour table, and the minimum comes
// from the config of the league they are in.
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
  // Has to name the league added to the config above, since its minPoints of 100 is the limit that
  // the cases probe.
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
  // The comparison is strict: 50 is below 100 and shows the promo, while exactly 100 already hides
  // it.
  for (const Case c : {Case{50, true}, Case{100, false}, Case{150, false}}) {
    LeagueSubgroup level;
    level.levelPlaceId = 1;
    // The line counts as the player's own through its profile's user id, which equals the one set
    // on PlayerStats. Its placeId matches the level's levelPlaceId.
    LeagueUser me;
    me.placeId = 1;
    me.extraPoints = c.points;
    me.profile = std::make_shared<Profile>();
    me.profile->userId = 4242;
    level.list.push_back(me);
    // Cached before the screen is shown, so that the opening already sees this case's points.
    player->CacheLeagues({level}, {}, nullptr, nullptr);
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>();
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<LeaguesScreenView*>(screen->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->stickerPromoShown(), c.shown) << c.points << " points";
  }
  // The modules are one shared instance, so what a test switches on is switched off again for the
  // tests that follow.
  modules.DisableModules({"sticker"});
}

// Two sources are combined: the pass module decides on the banners, and the tour points panel
// needs both the module and a reward cached with the league.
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
  // The first case has a reward but no pass, so the reward alone shows nothing. In the third the
  // experiment swaps one banner for the other; it has no reward, so its points panel stays hidden
  // whatever the experiment does.
  const std::vector<Case> cases = {{"no pass", false, false, true, false, false, false},
                                   {"the pass", true, false, true, true, false, true},
                                   {"the promo experiment", true, true, false, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets the module's state outright, on or off, so nothing carries over from the case
    // before.
    if (c.pass)
      modules.UpdateModules({{"vorl_pass", true,
                              {std::string(R"({"seasonInfo":{"seasonId":1},"experimentInfo":{"iteration51":{"promoImprove":)") +
                               (c.promoImprove ? "true" : "false") + "}}}"}}});
    else
      modules.DisableModules({"vorl_pass"});
    // Both parts of the reward are present but blank: the panel's visibility is tested, not its
    // numbers.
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
    // Without points a null reward is cached, which also replaces the reward of an earlier case.
    player->CacheLeagues({level}, {}, nullptr, c.points ? reward : nullptr);
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>();
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<LeaguesScreenView*>(screen->view());
    ASSERT_NE(view, nullptr);
    // The argument picks the banner: false asks for the usual one, true for the experiment's.
    EXPECT_EQ(view->vorlPassPanelShown(false), c.banner);
    EXPECT_EQ(view->vorlPassPanelShown(true), c.banner51);
    EXPECT_EQ(view->vorlPassPointsPanelShown(), c.pointsPanel);
  }
  modules.DisableModules({"vorl_pass"});
}

}  // namespace
}  // namespace vorltest::progress

// The league screen's extras: the sale sticker picks the sale that doubles league points now, and
// the promotion hint shows once per league when the player's points reach the next league.


namespace vorltest::progress {
namespace {

using namespace Vorl;
using LeagueScreenExtrasTest = ScreenShowTest;

// The provider makes its choice in Setup. A pets' multiplier that is running beats the double
// sale, and the combined flag only changes which sticker that multiplier gets.
TEST_F(LeagueScreenExtrasTest, TheStickerShowsTheFirstRunningSaleCombinedThenPetsThenTheDoubleSale) {
  engine::SceneObject::Create("Config")->MakeComponent<GameConfig>();
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Leagues/LeagueSaleSticker", engine::Ui::canvas());
  auto* provider = root->FindComponent<LeagueStickerProvider>();
  ASSERT_NE(provider, nullptr);
  // The provider is given this object's address, so it is declared outside the loop and stays
  // alive until SetSale(nullptr) takes it away.
  SaleX2Controller sale(SaleX2Controller::Kind::League);
  // The two end times differ, so the timer shows which sale the sticker follows, even where its
  // name alone would do.
  constexpr int64_t petsEnd = 4'000'000'000;
  constexpr int64_t saleEnd = 4'100'000'000;
  struct Case {
    const char* name;
    bool combined;
    int64_t petsFinish;
    bool saleActive;
    const char* shown;  // null: hidden
    int64_t endsAt;
  };
  // A finish time of 0 means that the multiplier is not running. That is why the last case, with
  // the combined flag but no time, falls through to the double sale and its end time.
  const Case cases[] = {
      {"no sale", false, 0, false, nullptr, 0},
      {"the double sale alone", false, 0, true, "SaleX2StickerLeague", saleEnd},
      {"the pets' multiplier alone", false, petsEnd, false, "PetXnSaleStickerLeague", petsEnd},
      {"the pets' multiplier wins over the double sale", false, petsEnd, true, "PetXnSaleStickerLeague", petsEnd},
      {"the combined sale wins over both", true, petsEnd, true, "CombinedXnSaleStickerLeague", petsEnd},
      {"the combined flag without the multiplier's time", true, 0, true, "SaleX2StickerLeague", saleEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modules.UpdateModules({{"pets", true,
                            {"{\"isRegularX2Enabled\":" + std::string(c.combined ? "true" : "false") +
                             ",\"petStorage\":{\"leaguePointsXnFinishTime\":" + std::to_string(c.petsFinish) + "}}"}}});
    // The sale's state is changed directly and takes effect at the Setup below, so the order of
    // these lines matters.
    sale.isActive = c.saleActive;
    sale.finishTime = saleEnd;
    provider->SetSale(&sale);
    provider->Setup();
    EXPECT_EQ(root->isActive(), c.shown != nullptr);
    const SaleStickerLeagueBase* shown = provider->shown();
    // EXPECT_STREQ takes null on either side: two nulls are equal, and null differs from every
    // string, so hidden cases need no branch.
    EXPECT_STREQ(shown ? shown->name() : nullptr, c.shown);
    // A hidden sticker has no end time to compare.
    if (!c.shown) continue;
    auto* timer = root->FindChild("_timer")->FindComponent<Widgets::Timer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->endTime(), Utils::DateUtils::ConvertToDateTime(c.endsAt));
  }
  // Without a sale to follow (no sales controller) only the pets can show a sticker.
  modules.DisableModules({"pets"});
  // The last case left the sale active, so the sticker can only disappear because the provider no
  // longer follows that sale.
  provider->SetSale(nullptr);
  provider->Setup();
  EXPECT_FALSE(root->isActive());
  provider->OnClickSaleSticker();  // a hidden sticker opens nothing
}

// The widget needs the controller's flag and its list of packs. It names the player's league and
// the highest league on offer.
TEST_F(LeagueScreenExtrasTest, TheLeaguePassWidgetShowsWhileAPassIsOfferedAndLeadsToTheHighestPassedLeague) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  auto* config = holder->MakeComponent<GameConfig>();
  GameConfigDependencies dependencies;
  dependencies.playerStats = player;
  config->SetupDependencies(dependencies);
  for (uint32_t id = 1; id <= 6; ++id) {
    LeagueConfig league;
    league.leagueId = id;
    // The widget puts the number on a line of its own, so "Gold 3" is expected back as "Gold\n3".
    league.name = "Gold " + std::to_string(id);
    config->leaguesConfig.push_back(league);
  }
  League state;
  state.leagueId = 3;
  state._intStatus = 1;
  state.expire = 86400;
  player->league().Populate(state);
  // The third pack stays without a league pass, so the loop that fills the controller's list has
  // to test for null before copying.
  std::vector<Config::MagicBox> packs(3);
  packs[0].leaguePass = std::make_shared<Config::LeaguePass>(Config::LeaguePass{5, ""});
  packs[1].leaguePass = std::make_shared<Config::LeaguePass>(Config::LeaguePass{2, ""});  // below the player's league
  config->magicBoxesConfig = std::make_shared<MagicBoxesConfig>(packs);
  auto* boxes = holder->MakeComponent<MagicBoxesController>();
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Leagues/LeagueLeaguepassWidget", engine::Ui::canvas());
  auto* widget = root->FindComponent<LeagueLeaguepassWidget>();
  ASSERT_NE(widget, nullptr);
  // The config already holds packs with passes at this point, yet the widget stays hidden, because
  // it goes by what the controller offers.
  widget->Init(boxes);
  EXPECT_FALSE(widget->isShown()) << "no league pass on offer";
  boxes->leaguePassAvailable = true;
  for (const auto& pack : packs)
    if (pack.leaguePass) boxes->leaguepassPacks.push_back({pack, {}});
  // Changes in the controller are picked up by calling Init again, so it must be possible to call
  // it more than once.
  widget->Init(boxes);
  ASSERT_TRUE(widget->isShown());
  ASSERT_NE(widget->slot(), nullptr);
  EXPECT_EQ(widget->slot()->currentLeagueName()->text(), "Gold\n3");
  // Passes for leagues 5 and 2 are offered to a player in league 3, and the slot leads to 5.
  EXPECT_EQ(widget->slot()->leagueName()->text(), "Gold\n5");
  root->FindChild("_buyButton")->FindComponent<engine::Button>()->Click();
  // Comparing the whole list also proves that one click makes exactly one request.
  EXPECT_EQ(boxes->leaguePassRequests, std::vector<std::string>{""});
}

// The fixture puts the player into a league with chosen points and reads the hint back from the
// screen's info popup. League data has to be set before the screen opens.
class LeagueProgressHintTest : public ScreenShowTest {
 protected:
  void SetUp() override {
    ScreenShowTest::SetUp();
    auto* holder = engine::SceneObject::Create("Boot");
    player = holder->MakeComponent<PlayerStats>();
    player->profile().userId = 4242;
    player->profile().vorlesCount = 40;
    config = holder->MakeComponent<GameConfig>();
    GameConfigDependencies dependencies;
    dependencies.playerStats = player;
    config->SetupDependencies(dependencies);
    // Both leagues have the same numbers, so when the hint comes back in league 3 only the
    // league's id can be the reason. With winPoints at 100, 60 points are above the minimum of 50
    // but short of the goal.
    for (uint32_t id : {2u, 3u}) {
      LeagueConfig league;
      league.leagueId = id;
      league.minPoints = 50;
      league.winPoints = 100;
      league.isWinPointsProgress = true;
      config->leaguesConfig.push_back(league);
    }
    // The preference keeps the last league whose hint was closed. A value left by another test
    // would suppress the hint here.
    engine::Preferences::DeleteKey("leagueProgressPointsPassedHintShown");
  }
  // Replaces the league's state and its table, which holds only the player's line. The going-up
  // mark is not worked out from the points, so the caller has to pass a pair that fits together.
  void EnterLeague(uint32_t id, int points, bool goingUp) {
    League state;
    state.leagueId = id;
    state._intStatus = 1;
    state.expire = 86400;  // the tour runs for the whole test
    player->league().Populate(state);
    LeagueSubgroup level;
    level.levelPlaceId = 1;
    LeagueUser me;
    me.placeId = 1;
    me.extraPoints = points;
    me.isGoingUp = goingUp;
    me.profile = std::make_shared<Profile>();
    me.profile->userId = 4242;
    level.list.push_back(me);
    player->CacheLeagues({level}, {}, nullptr, nullptr);
  }
  // The league screen as it stands a second and a half after it showed.
  LeaguesScreenView* Open() {
    // Leaving for another screen first makes the next show a fresh opening, which is what starts
    // the wait for the hint.
    EXPECT_NE(Show<framework::ScreenA>(), nullptr);
    auto* screen = Show<LeaguesScreen>();
    auto* view = screen ? dynamic_cast<LeaguesScreenView*>(screen->view()) : nullptr;
    // Ninety steps for a second and a half means 60 steps a second, which carries the screen past
    // the hint's one-second wait.
    Step(90);
    return view;
  }
  // The popup and its data may both be missing, so they are tested before use. The type is
  // compared as well, because an open popup may be showing some other information.
  static bool HintShown(LeaguesScreenView* view) {
    return view->infoPopup() && view->infoPopup()->sceneObject()->isActive() && view->infoPopup()->data() &&
           view->infoPopup()->data()->type == "league_progress_hint";
  }
  PlayerStats* player = nullptr;
  GameConfig* config = nullptr;
};

// The steps build on each other: the league id stored when the hint closes in league 2 is what
// silences the next opening and lets league 3 show it again.
TEST_F(LeagueProgressHintTest, TheHintShowsOncePerLeagueASecondAfterThePointsReachTheNextLeague) {
  EnterLeague(2, 60, false);
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(HintShown(view)) << "below the goal";

  EnterLeague(2, 120, true);
  EXPECT_NE(Show<framework::ScreenA>(), nullptr);
  // Open is not used here because it steps past the whole wait, and the moment before the hint has
  // to be seen too.
  auto* screen = Show<LeaguesScreen>();
  view = dynamic_cast<LeaguesScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  // Thirty steps are half a second, too early for the hint. The 60 that follow bring the total to
  // a second and a half.
  Step(30);
  EXPECT_FALSE(HintShown(view)) << "the hint waits a second after the footer";
  Step(60);
  ASSERT_TRUE(HintShown(view));
  EXPECT_EQ(engine::Preferences::GetInt("leagueProgressPointsPassedHintShown", 0), 0) << "stored when it closes";
  view->infoPopup()->OnClosePressed();
  // The stored value is the league's id and not a yes or no, which is how a different league can
  // still be told apart.
  EXPECT_EQ(engine::Preferences::GetInt("leagueProgressPointsPassedHintShown", 0), 2);

  view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(HintShown(view)) << "once per league";

  // The preference still holds 2, which does not match league 3, so the hint is due again.
  EnterLeague(3, 130, true);
  view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(HintShown(view)) << "the next league shows it again";

  // Leaving the screen before the second is up cancels the hint: nothing runs on the gone view.
  engine::Preferences::DeleteKey("leagueProgressPointsPassedHintShown");
  // With the key gone, league 3 at 130 points is due a hint once more, so only leaving early can
  // prevent it.
  EXPECT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<LeaguesScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(Show<framework::ScreenA>(), nullptr);
  // Longer than the hint's wait, so a timer that had survived the change of screen would have
  // fired by now.
  Step(90);
  EXPECT_EQ(engine::Preferences::GetInt("leagueProgressPointsPassedHintShown", 0), 0);
}

}  // namespace
}  // namespace vorltest::progress
