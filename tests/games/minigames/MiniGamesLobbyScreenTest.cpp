// The mini-games lobby's pages: one per game of the options, in their order; a game that is
// coming soon says so on the play button and only tells the player so when pressed; the tabs
// move the page and the arrows stop at the ends.
#include <gtest/gtest.h>

#include "data/config/ModulesConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace vorltest {
namespace {

using Vorl::MiniGames::MiniGamesLobbyScreen;
using Vorl::MiniGames::MiniGamesLobbyScreenView;

class MiniGamesLobbyScreenTest : public ScreenShowTest {
 protected:
  void SetUp() override {
    ScreenShowTest::SetUp();
    auto& registry = Vorl::Config::ModulesConfig::instance();
    registry.Setup();
    registry.UpdateModules({{"mini_games", true, {R"({"miniGames":[
      {"gameType":"carrom","gameTitle":"Carrom","isEnabled":true},
      {"gameType":"domino","gameTitle":"<b>Domino</b>","isEnabled":true,"isComingSoon":true}]})"}}});
  }
  void TearDown() override {
    Vorl::Config::ModulesConfig::instance().Reset();
    ScreenShowTest::TearDown();
  }
  std::string TextOf(MiniGamesLobbyScreenView* view, const std::string& part) const {
    auto* object = view->sceneObject()->FindChild(part);
    auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  engine::Button* ButtonOf(MiniGamesLobbyScreenView* view, const std::string& part) const {
    auto* object = view->sceneObject()->FindChild(part);
    return object ? object->FindComponent<engine::Button>() : nullptr;
  }
};

TEST_F(MiniGamesLobbyScreenTest, AComingSoonGameSaysSoAndItsPlayOnlyTellsThePlayer) {
  auto* screen = Show<MiniGamesLobbyScreen>(Vorl::MiniGames::MiniGamesLobbyShowParameters{});
  ASSERT_TRUE(screen);
  auto* view = dynamic_cast<MiniGamesLobbyScreenView*>(screen->view());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->games().size(), 2u);
  EXPECT_EQ(TextOf(view, "_gameTitle"), "Carrom");
  EXPECT_EQ(TextOf(view, "_playButtonTitle"), "Play");
  EXPECT_FALSE(ButtonOf(view, "_prevButton")->interactable()) << "no page before the first";

  // The second tab: the pager goes there.
  auto* tabs = view->sceneObject()->FindChild("_tabs");
  ASSERT_TRUE(tabs);
  std::vector<engine::Button*> tabButtons;
  for (auto* child : tabs->children())
    if (child->isActive())
      if (auto* button = child->FindComponent<engine::Button>()) tabButtons.push_back(button);
  ASSERT_EQ(tabButtons.size(), 2u);
  tabButtons[1]->Click();
  Step();
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_EQ(TextOf(view, "_gameTitle"), "<b>Domino</b>") << "the options' text as it stands";
  EXPECT_EQ(TextOf(view, "_playButtonTitle"), "Coming soon");
  EXPECT_FALSE(view->sceneObject()->FindChild("_playIcon")->isActive());
  EXPECT_FALSE(ButtonOf(view, "_nextButton")->interactable()) << "no page after the last";

  ButtonOf(view, "_playButton")->Click();
  engine::Engine::StepUntil([&] { return manager->IsDialogVisible<Vorl::UI::Dialogs::MessageDialog>(); }, 120);
  EXPECT_TRUE(manager->IsDialogVisible<Vorl::UI::Dialogs::MessageDialog>());
  EXPECT_EQ(dynamic_cast<MiniGamesLobbyScreen*>(manager->currentScreen()), screen) << "nothing launched";

  // The first page again: the page before it is none, the play button plays.
  ButtonOf(view, "_prevButton")->Click();
  Step();
  EXPECT_EQ(view->currentPage(), 0);
  EXPECT_EQ(TextOf(view, "_playButtonTitle"), "Play");
}

}  // namespace
}  // namespace vorltest
