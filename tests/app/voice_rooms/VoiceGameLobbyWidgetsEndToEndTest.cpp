// The voice-game lobby's widgets in the running app. The bottom bar: the home tab holds the room
// tabs, the game centre plays only the bottle game (carrom and ludo are coming), the messages tab
// opens the conversations and leaves Home as the tab to come back to, a tab is counted only when
// it changes; the profile dot shows while the server's season pass holds a reward. The top bar:
// the league's and the clan league's states as the server sends them, and their presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/voice_rooms/VoiceGameFooter.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/PlayerStats.h"
#include "data/player/ProfileNameLimit.h"
#include "notifications/NotificationViews.h"
#include "engine/ui/RectTransform.h"
#include "sandbox/LobbyRoutes.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace FooterApp = Vorl;
using FooterTab = FooterApp::VoiceGameFooterPanelTab;

class VoiceGameLobbyWidgetsEndToEndTest : public VoiceGameStartupTest {
 protected:
  // The season pass's reward, the league's and the clan league's states and the event contest
  // as the server's options give them.
  void SetOptions(bool passReward, int leagueStatus = 1, int clanLeagueStatus = 1, bool eventContestOn = true) {
    _passReward = passReward;
    _leagueStatus = leagueStatus;
    _clanLeagueStatus = clanLeagueStatus;
    _eventContestOn = eventContestOn;
    ApplyOptions();
  }
  void EditOptions(nlohmann::ordered_json& options) override {
    for (auto& module : options["modules"]) {
      const std::string type = module.value("type", std::string());
      if (type == "voice_game_sliders" && !slides.is_null()) module["parameters"]["sliders"] = slides;
      if (type == "event_contest" && !_eventContestOn) module["enabled"] = false;
      if (type == "vorl_pass" && module.contains("parameters") && module["parameters"].contains("seasonInfo"))
        module["parameters"]["seasonInfo"]["hasReward"] = _passReward;
    }
    if (options.contains("leagueData")) options["leagueData"]["status"] = _leagueStatus;
    options["clan_league_state"] = {{"status", _clanLeagueStatus}};
  }
  void OpenLobby() {
    ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
    if (CurrentScreen() != "VoiceGameLobbyScreen") FooterApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    view = dynamic_cast<FooterApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(view && view->footerPanel() && view->gameCenter());
  }
  void Tap(const char* toggleName) {
    auto* toggle = engine::TemplateParts(view->footerPanel()->sceneObject()).Find<engine::Toggle>(toggleName);
    ASSERT_TRUE(toggle) << toggleName;
    toggle->SetIsOn(true);
    Step();
  }
  bool Shown(const char* part) const {
    auto* object = engine::TemplateParts(view->sceneObject()).FindObject(part);
    return object && object->isActiveInTree();
  }
  int FooterClicks(const std::string& value) const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                                          [&](const StatisticsLog::Entry& e) { return e.key == "voice_game_footer_click" && e.value == value; }));
  }
  FooterApp::VoiceGameLobbyScreenView* view = nullptr;
  // The slides the server configures; none keeps the sandbox's.
  nlohmann::ordered_json slides;
  bool _passReward = true;
  int _leagueStatus = 1;
  int _clanLeagueStatus = 1;
  bool _eventContestOn = true;
};

// A gift notice of the whole game names its sender by a plain string: the toast cuts it to the
// options' limit, as every name line.
TEST_F(VoiceGameLobbyWidgetsEndToEndTest, TheGlobalGiftToastCutsTheSendersName) {
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  const std::string name = "Galina " + std::string(200, 'g');
  socket.Push("voiceGame.globalGiftNotify", nlohmann::json{{"notifies", nlohmann::json::array({{{"giftId", 1}, {"userName", name}, {"giftCount", 5},
                                                                                                {"roomId", 3}, {"delay", 0}}})}}.dump());
  engine::Text* shown = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    auto* toast = engine::Scene::FindFirstOfType<FooterApp::VoiceGameGlobalGiftNotificationView>(false);
    shown = toast ? engine::TemplateParts(toast->sceneObject()).Find<engine::Text>("_nameText") : nullptr;
    return shown && !shown->text().empty();
  }, 600)) << "the toast shows";
  std::string cut = name;
  FooterApp::CutProfileName(cut);
  ASSERT_LT(cut.size(), name.size()) << "the options limit names";
  EXPECT_EQ(shown->text(), cut);
}

TEST_F(VoiceGameLobbyWidgetsEndToEndTest, TheTabsSwitchThePanelsAndOnlyTheBottleGamePlays) {
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(view->footerTab(), FooterTab::Home);
  EXPECT_TRUE(Shown("_homePanel"));
  EXPECT_FALSE(Shown("_gameCenter"));
  EXPECT_EQ(FooterClicks("Home"), 0) << "the first tab is not a change";

  Tap("_gameCenterToggle");
  EXPECT_EQ(view->footerTab(), FooterTab::GameCenter);
  EXPECT_FALSE(Shown("_homePanel"));
  EXPECT_TRUE(Shown("_gameCenter"));
  EXPECT_EQ(FooterClicks("GameCenter"), 1);
  // The same tab from code again: raised, not counted twice.
  view->footerPanel()->SetActiveTab(FooterTab::GameCenter);
  EXPECT_EQ(FooterClicks("GameCenter"), 1);

  auto* center = view->gameCenter();
  EXPECT_TRUE(center->bottleButton()->isActive());
  EXPECT_FALSE(center->carromButton()->isActive());
  EXPECT_FALSE(center->ludoButton()->isActive());
  auto shownIn = [](FooterApp::VoiceGameGameCenterButton* b, const char* part) {
    auto* o = engine::TemplateParts(b->sceneObject()).FindObject(part);
    return o && o->isActive();
  };
  EXPECT_TRUE(shownIn(center->bottleButton(), "_playButton"));
  EXPECT_FALSE(shownIn(center->bottleButton(), "_comingSoon"));
  EXPECT_TRUE(shownIn(center->carromButton(), "_comingSoon"));
  EXPECT_FALSE(shownIn(center->ludoButton(), "_playButton"));
  center->carromButton()->OnButtonPressed();
  center->ludoButton()->OnButtonPressed();
  Step(30);
  EXPECT_EQ(CurrentScreen(), "VoiceGameLobbyScreen") << "a coming game opens nothing";

  // Messages open over the lobby; the lobby comes back on Home.
  Tap("_dialogsToggle");
  EXPECT_EQ(FooterClicks("Dialogs"), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  FooterApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(std::string("back")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900));
  EXPECT_EQ(view->footerTab(), FooterTab::Home);
  EXPECT_TRUE(Shown("_homePanel"));
  EXPECT_FALSE(Shown("_gameCenter"));

  // A named tab opens on it; the bottle game leaves for the bottle lobby.
  FooterApp::UI::Openers::instance()->ShowScreenNamed("DialogsScreen", std::any(std::string("test")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900));
  FooterApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(FooterApp::VoiceGameLobbyParameter{FooterTab::GameCenter}));
  ASSERT_TRUE(StepUntil([&] { return view->footerTab() == FooterTab::GameCenter && !LoadingVisible(); }, 900));
  EXPECT_TRUE(Shown("_gameCenter"));
  center->bottleButton()->OnButtonPressed();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

// Whether the profile dot shows, by what the server's options say of the season pass (the
// sandbox's player has no guests and no new albums).
class VoiceGameLobbyProfileDotTest : public VoiceGameLobbyWidgetsEndToEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VoiceGameLobbyProfileDotTest, TheDotShowsExactlyWhileAPassRewardWaits) {
  SetOptions(GetParam());
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(view->footerPanel()->isProfileDotShown(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(PassReward, VoiceGameLobbyProfileDotTest, ::testing::Bool());

TEST_F(VoiceGameLobbyWidgetsEndToEndTest, TheSliderShowsTheConfiguredSlidesAndTurnsEveryFiveSecondsUnlessDragged) {
  // An event slide while the event is off, a slide with colours, one with colours that do not
  // parse, one with markup and no sale.
  slides = nlohmann::ordered_json::parse(R"([
    {"id": 0, "title": "Event", "salePercent": ""},
    {"id": 1, "title": "Hall of fame", "salePercent": "", "gradient": {"topColorCode": "#ff3d77", "bottomColorCode": "#4a2370"}},
    {"id": 2, "title": "Coins", "salePercent": "-30%", "gradient": {"topColorCode": "red-ish", "bottomColorCode": "#4a2370"}},
    {"id": 3, "title": "<b>Offer</b>", "salePercent": ""}])");
  SetOptions(true, 1, 1, false);
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  view->SelectTab(FooterApp::VoiceGameLobbyTab::All);
  Step(3);
  auto* slider = view->slider();
  ASSERT_TRUE(slider && slider->pager());
  const auto items = slider->items();
  ASSERT_EQ(items.size(), 3u) << "the event slide is left out while the event is off";
  EXPECT_EQ(items[0]->type(), FooterApp::VoiceGameSlideType::HallOfFame);
  EXPECT_EQ(items[1]->type(), FooterApp::VoiceGameSlideType::Sale);
  EXPECT_EQ(items[2]->type(), FooterApp::VoiceGameSlideType::ValueOffer);
  EXPECT_TRUE(items[0]->hasTitleGradient());
  EXPECT_FALSE(items[1]->hasTitleGradient()) << "colours that do not parse leave the title white";
  EXPECT_NE(items[0]->imageUrl().find("HallOfFame"), std::string::npos) << items[0]->imageUrl();
  EXPECT_NE(items[2]->imageUrl().find("ValueOffer"), std::string::npos) << items[2]->imageUrl();
  auto text = [](FooterApp::VoiceGameLobbySlideItem* item, const char* part) -> engine::Text* {
    return engine::TemplateParts(item->sceneObject()).Find<engine::Text>(part);
  };
  ASSERT_TRUE(text(items[2], "_title"));
  EXPECT_EQ(text(items[2], "_title")->text(), "<b>Offer</b>") << "a title as typed";
  EXPECT_FALSE(text(items[0], "_salePercentText")->sceneObject()->isActive()) << "no sale, no sale text";
  EXPECT_EQ(slider->pager()->pagesCount(), 3);
  EXPECT_TRUE(items[0]->sceneObject()->isActiveInTree()) << "the first slide is drawn";
  {
    // The first slide stands where the slider is (a slide made at run time once stood below it).
    const auto slide = Vorl::Utils::Extensions::GetWorldRect(engine::RectTransform::Of(items[0]->sceneObject()));
    const auto frame = Vorl::Utils::Extensions::GetWorldRect(engine::RectTransform::Of(slider->sceneObject()));
    EXPECT_NEAR(slide.yMin(), frame.yMin(), 1.0f);
    EXPECT_NEAR(slide.xMin(), frame.xMin(), 1.0f);
  }

  // Every 5 s the next page, back to the first after the last.
  auto waitSeconds = [&](double seconds) { Step(static_cast<int>(seconds * 10) + 1, 0.1f); Step(20); };
  EXPECT_EQ(slider->currentPage(), 0);
  waitSeconds(4.0);
  EXPECT_EQ(slider->currentPage(), 0);
  waitSeconds(1.0);
  EXPECT_EQ(slider->currentPage(), 1);
  waitSeconds(5.0);
  EXPECT_EQ(slider->currentPage(), 2);
  waitSeconds(5.0);
  EXPECT_EQ(slider->currentPage(), 0);
  // A drag holds it.
  slider->pager()->OnBeginDrag();
  waitSeconds(11.0);
  EXPECT_EQ(slider->currentPage(), 0);
  slider->pager()->OnEndDrag();

  // Built again (the next showing), the slides are the ones made before.
  view->UpdateSlider();
  EXPECT_EQ(slider->items(), items);
  EXPECT_EQ(slider->pooled(), 0u);

  items[0]->OnPressed();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LeaguesScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

// The top bar's looks by the league's and the clan league's states (unknown values included).
struct TopBarCase {
  int league;
  int clanLeague;
  FooterApp::VoiceGameRewardWidgetStatus leagueLook;
  FooterApp::VoiceGameRewardWidgetStatus clanLook;
};

void PrintTo(const TopBarCase& c, std::ostream* out) { *out << "league " << c.league << ", clan league " << c.clanLeague; }

class VoiceGameLobbyTopBarTest : public VoiceGameLobbyWidgetsEndToEndTest, public ::testing::WithParamInterface<TopBarCase> {};

TEST_P(VoiceGameLobbyTopBarTest, ThePanelsShowTheCompetitionsStates) {
  const TopBarCase c = GetParam();
  SetOptions(true, c.league, c.clanLeague);
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  auto* bar = view->topPanel();
  ASSERT_TRUE(bar && bar->leaguePanel() && bar->clubLeaguePanel());
  Step(5);
  EXPECT_EQ(bar->leaguePanel()->status(), c.leagueLook);
  EXPECT_EQ(bar->clubLeaguePanel()->status(), c.clanLook);
  using Look = FooterApp::VoiceGameRewardWidgetStatus;
  // A running period counts down; the others say why they do not.
  EXPECT_EQ(bar->leaguePanel()->isTimerShown(), c.leagueLook == Look::Default);
  EXPECT_EQ(bar->leaguePanel()->statusText().empty(), c.leagueLook == Look::Default);
  EXPECT_EQ(bar->leaguePanel()->isDisabledLook(), c.leagueLook != Look::Default);
  // The clan league's score shows only while it runs.
  if (c.clanLook != Look::Default) { EXPECT_EQ(bar->clubLeaguePanel()->value(), 0); }
}

using TopLook = FooterApp::VoiceGameRewardWidgetStatus;
INSTANTIATE_TEST_SUITE_P(States, VoiceGameLobbyTopBarTest,
                         ::testing::Values(TopBarCase{1, 1, TopLook::Default, TopLook::Default},
                                           TopBarCase{0, 4, TopLook::Waiting, TopLook::NotHaveClan},
                                           TopBarCase{4, 2, TopLook::Unavailable, TopLook::Waiting},
                                           TopBarCase{9, 9, TopLook::Unavailable, TopLook::Unavailable}));

TEST_F(VoiceGameLobbyWidgetsEndToEndTest, TheTopBarsPressesOpenTheLeaguesAndTheClanSearchAndAreCounted) {
  SetOptions(true, 1, 4);
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  auto* bar = view->topPanel();
  ASSERT_TRUE(bar && bar->leaguePanel() && bar->clubLeaguePanel());
  auto counted = [&](const char* key) {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(),
                         [&](const StatisticsLog::Entry& e) { return e.key == key && e.plc == "voice_game_lobby_screen"; });
  };
  bar->clubLeaguePanel()->OnPressed();
  EXPECT_EQ(counted("club_league_top_widget_pressed"), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() != "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << "no clan: the clan search";
  EXPECT_NE(CurrentScreen().find("Clan"), std::string::npos) << CurrentScreen();

  FooterApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900));
  bar->leaguePanel()->OnPressed();
  EXPECT_EQ(counted("league_screen_click"), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LeaguesScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

// The top bar's coins show the server's balance; a press opens the bank, or, while the store has
// not started (as on this device), the notice that it has not.
TEST_F(VoiceGameLobbyWidgetsEndToEndTest, TheTopBarsCoinsShowTheBalanceAndOpenTheBankOrTheStoresNotice) {
  SetOptions(true, 1, 4);
  StartApp();
  OpenLobby();
  if (HasFatalFailure()) return;
  auto* value = engine::TemplateParts(engine::TemplateParts(view->sceneObject()).FindObject("_coinsPanel")).Find<engine::Text>("_valueText");
  ASSERT_TRUE(value);
  const uint64_t money = initializer->game().playerStats->money().value();
  EXPECT_TRUE(StepUntil([&] { return value->text() == std::to_string(money) || value->text() == Vorl::Utils::Extensions::ToStringNumberFormat(money, " ", "N0"); }, 120))
      << value->text() << " for " << money;
  auto* coins = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_coinsButton");
  ASSERT_TRUE(coins);
  coins->Click();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("IapsNotInitializedDialog"); }, 300)) << "no store: its notice";
  EXPECT_FALSE(DialogShown("BankDialog"));
  EXPECT_EQ(CurrentScreen(), "VoiceGameLobbyScreen");
}

}  // namespace
}  // namespace startup_test
