// The mini-games lobby's slider: one page and one tab per game of the options, in their order; a
// game that is coming soon says so on the play button and only tells the player so when pressed;
// the arrows and the tabs move the pager, each move reporting the game shown before it; a second
// fill reuses the pages and tabs of the first.
#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/Statistic.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/MiniGameModeSlider.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace vorltest {
namespace {

using Vorl::MiniGames::MiniGamesLobbyScreen;
using Vorl::MiniGames::MiniGamesLobbyScreenView;

struct MiniGamesLobbyStatLog : Vorl::IStatisticsChannel {
  std::vector<std::string> sent;  // "key|value|place|reference"
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    sent.push_back(key + "|" + val + "|" + plc + "|" + reff);
  }
  void SendError(const std::string&, const std::string&, const std::optional<Vorl::StatisticData>&) override {}
};

class MiniGamesLobbyScreenTest : public ScreenShowTest {
 protected:
  void SetUp() override {
    ScreenShowTest::SetUp();
    stats = std::make_shared<MiniGamesLobbyStatLog>();
    Vorl::Statistic::AddChannel(stats);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
    auto& registry = Vorl::Config::ModulesConfig::instance();
    registry.Setup();
    registry.UpdateModules({{"mini_games", true, {R"({"imgUrl":"","miniGames":[
      {"gameType":"carrom","gameTitle":"Carrom","isEnabled":true},
      {"gameType":"domino","gameTitle":"<b>Domino</b>","isEnabled":true,"isComingSoon":true},
      {"gameType":"bottle","gameTitle":"Bottle","isEnabled":true}]})"}}});
  }
  void TearDown() override {
    Vorl::Statistic::ClearChannels();
    Vorl::Config::ModulesConfig::instance().Reset();
    ScreenShowTest::TearDown();
  }
  static std::string TextOf(engine::SceneObject* root, const std::string& part) {
    auto* object = root->FindChild(part);
    auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  static engine::Button* ButtonOf(engine::SceneObject* root, const std::string& part) {
    auto* object = root->FindChild(part);
    return object ? object->FindComponent<engine::Button>() : nullptr;
  }
  int Sent(const std::string& line) const { return static_cast<int>(std::count(stats->sent.begin(), stats->sent.end(), line)); }
  std::shared_ptr<MiniGamesLobbyStatLog> stats;
};

TEST_F(MiniGamesLobbyScreenTest, TheSliderPagesAndTabsMoveTogetherAndAComingSoonGameOnlySaysSo) {
  auto* screen = Show<MiniGamesLobbyScreen>(Vorl::MiniGames::MiniGamesLobbyShowParameters{});
  ASSERT_TRUE(screen);
  auto* view = dynamic_cast<MiniGamesLobbyScreenView*>(screen->view());
  ASSERT_TRUE(view);
  auto* slider = view->gameModeSlider();
  ASSERT_TRUE(slider && slider->_miniGamesScroll && slider->_togglePanel);
  Step();
  EXPECT_FALSE(view->selectorShown()) << "the options offer no spy game";
  const auto& pages = slider->_miniGamesScroll->pages();
  const auto& tabs = slider->_togglePanel->tabs();
  ASSERT_EQ(pages.size(), 3u);
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(pages[1]->title(), "<b>Domino</b>") << "the options' text as it stands";
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_FALSE(tabs[1]->isOn());
  EXPECT_EQ(TextOf(view->sceneObject(), "_playButtonTitle"), "Play");
  EXPECT_FALSE(view->sceneObject()->FindChild("prevButton")->isActive()) << "no page before the first";

  // The arrow: page 1, reported with the game shown before it.
  ButtonOf(view->sceneObject(), "nextButton")->Click();
  Step();
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(Sent("mini_games_button_click|MiniGameModeSlider||carrom"), 1);
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_EQ(TextOf(view->sceneObject(), "_playButtonTitle"), "Coming soon");
  EXPECT_FALSE(view->sceneObject()->FindChild("_playIcon")->isActive());

  ButtonOf(view->sceneObject(), "_playButton")->Click();
  engine::Engine::StepUntil([&] { return manager->IsDialogVisible<Vorl::UI::Dialogs::MessageDialog>(); }, 120);
  EXPECT_TRUE(manager->IsDialogVisible<Vorl::UI::Dialogs::MessageDialog>());
  EXPECT_EQ(dynamic_cast<MiniGamesLobbyScreen*>(manager->currentScreen()), screen) << "nothing launched";
  manager->HideAllDialogs();
  Step();

  // The third tab: the pager goes to page 2.
  ASSERT_TRUE(tabs[2]->_button);
  tabs[2]->_button->Click();
  Step(30);
  EXPECT_EQ(view->currentPage(), 2);
  EXPECT_EQ(slider->_miniGamesScroll->_pager->currentPage(), 2);
  EXPECT_EQ(Sent("mini_games_button_click|MiniGameModeSlider||domino"), 1);
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_EQ(TextOf(view->sceneObject(), "_playButtonTitle"), "Play");
  EXPECT_TRUE(view->sceneObject()->FindChild("_playIcon")->isActive());
  EXPECT_FALSE(view->sceneObject()->FindChild("nextButton")->isActive()) << "no page after the last";

  // A new fill from fewer games: back on page 0, the views of the first fill reused, none made.
  const auto* firstPage = pages[0];
  const auto* firstTab = tabs[0];
  Vorl::Config::ModulesConfig::instance().UpdateModules({{"mini_games", true, {R"({"imgUrl":"","miniGames":[
      {"gameType":"bottle","gameTitle":"Bottle","isEnabled":true},
      {"gameType":"carrom","gameTitle":"Carrom","isEnabled":true}]})"}}});
  screen->InitializeView();
  Step();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(pages[0], firstPage);
  EXPECT_EQ(tabs[0], firstTab);
  EXPECT_EQ(pages[0]->title(), "Bottle");
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_EQ(slider->_miniGamesScroll->_pager->pagesCount(), 2) << "a pooled page is no page of the pager";
}

// Where the options offer the spy game, the lobby is a choice of the bottle room and the spy room.
TEST_F(MiniGamesLobbyScreenTest, WithTheSpyGameTheLobbyChoosesBetweenTheBottleAndTheSpyRoom) {
  auto& registry = Vorl::Config::ModulesConfig::instance();
  registry.UpdateModules({{"spy_game", true, {R"({})"}}});
  EXPECT_FALSE(MiniGamesLobbyScreen::IsAppWithSpyGame()) << "the spy module alone: the mini games do not list it";
  registry.UpdateModules({{"spy_game", true, {R"({})"}},
                          {"mini_games", true, {R"({"imgUrl":"","miniGames":[{"gameType":"spyfall","gameTitle":"Spy","isEnabled":true}]})"}}});
  ASSERT_TRUE(MiniGamesLobbyScreen::IsAppWithSpyGame());
  // The mini games' controller takes the spy game off the list (no mini-game rules): the server
  // still offered it, so the lobby still offers the spy room.
  auto games = registry.GetModuleConfig<Vorl::Config::MiniGamesConfig>();
  ASSERT_TRUE(games);
  games->RemoveUnavailableGame({"spyfall"});
  EXPECT_FALSE(games->ContainsGame("spyfall"));
  EXPECT_TRUE(MiniGamesLobbyScreen::IsAppWithSpyGame());
  auto* screen = Show<MiniGamesLobbyScreen>(Vorl::MiniGames::MiniGamesLobbyShowParameters{});
  ASSERT_TRUE(screen);
  auto* view = dynamic_cast<MiniGamesLobbyScreenView*>(screen->view());
  ASSERT_TRUE(view);
  Step();
  EXPECT_TRUE(view->selectorShown());
  ASSERT_TRUE(view->gameModeSlider());
  EXPECT_FALSE(view->gameModeSlider()->sceneObject()->isActive()) << "the selector stands in for the slider";
  auto* spy = ButtonOf(view->sceneObject(), "_spyButton");
  ASSERT_TRUE(spy);
  spy->Click();
  EXPECT_EQ(Sent("click_button|playButton|MiniGamesLobbyScreen|spyfall"), 1);
}

}  // namespace
}  // namespace vorltest
