// The voice game lobby's room lists in the running app: a list shows its spinner while its first
// page is on its way, the rooms once it comes, and its stub when the page has no rooms.
#include <gtest/gtest.h>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace ListsApp = Vorl;

class VoiceGameLobbyListsEndToEndTest : public VoiceGameStartupTest {};

TEST_F(VoiceGameLobbyListsEndToEndTest, AListsSpinnerShowsWhileItsFirstPageLoadsAndItsStubWhenItHasNoRooms) {
  server.HoldAnswers("api/VoiceGame/GetRecent");
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  ListsApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(ListsApp::VoiceGameLobbyParameter{ListsApp::VoiceGameLobbyTab::Related}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* lobby = dynamic_cast<ListsApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby && lobby->homePanel()->relatedTab());
  using List = ListsApp::VoiceGameController::RoomList;
  auto* related = lobby->homePanel()->relatedTab();
  auto* recent = related->ListOf(List::Recent);
  auto* following = related->ListOf(List::Followers);
  ASSERT_TRUE(recent && following);

  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/VoiceGame/GetRecent") == 1; }, 600));
  EXPECT_TRUE(recent->isSpinnerShown()) << "the first page is on its way";
  EXPECT_FALSE(recent->isEmptyStubShown());
  server.StopHolding("api/VoiceGame/GetRecent");
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Recent); }, 600));
  EXPECT_FALSE(recent->isSpinnerShown());
  EXPECT_EQ(recent->isEmptyStubShown(), recent->grid()->count() == 0);

  // Nothing followed: the page turned to shows the stub, not the spinner.
  lobby->OnPageChanged(ListsApp::VoiceGameLobbyTab::Related, 1);
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Followers); }, 600));
  EXPECT_EQ(following->grid()->count(), 0);
  EXPECT_FALSE(following->isSpinnerShown());
  EXPECT_TRUE(following->isEmptyStubShown());
}

// The home panel selects the All tab before its tabs are initialised. At the first showing the All
// tab's own first initialisation asks for the popular rooms once, also when the showing then turns
// to another tab (a selection during that load asks nothing more). Every later showing opens on the
// All tab again, whichever tab the lobby was left on, and that selection asks anew.
TEST_F(VoiceGameLobbyListsEndToEndTest, TheAllTabLoadsAtItsFirstInitialisationAndLaterShowingsOpenOnIt) {
  server.HoldAnswers("api/VoiceGame/GetPopular");
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  auto openLobby = [&](ListsApp::VoiceGameLobbyParameter parameter) {
    ListsApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(parameter));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  };
  ASSERT_NO_FATAL_FAILURE(openLobby(ListsApp::VoiceGameLobbyTab::Explore));
  auto* lobby = dynamic_cast<ListsApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby && lobby->homePanel()->allTab());
  EXPECT_EQ(lobby->currentTab(), ListsApp::VoiceGameLobbyTab::Explore) << "the tab the showing asked for";
  using List = ListsApp::VoiceGameController::RoomList;
  auto popular = [&] { return server.RequestCount("api/VoiceGame/GetPopular"); };
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/VoiceGame/GetPopular") >= 1; }, 600)) << "not asked while Explore shows";
  lobby->SelectTab(ListsApp::VoiceGameLobbyTab::All);
  Step(30);
  EXPECT_EQ(popular(), 1) << "the selection asked again while the first page was on its way";
  server.StopHolding("api/VoiceGame/GetPopular");
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Popular); }, 600));
  EXPECT_TRUE(lobby->homePanel()->allTab()->isInitialized());

  // Left on Explore and shown again from a room, the lobby stands on the All tab, loaded anew.
  lobby->SelectTab(ListsApp::VoiceGameLobbyTab::Explore);
  ListsApp::UI::Openers::instance()->ShowScreenNamed("DialogsScreen", {});
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ASSERT_NO_FATAL_FAILURE(openLobby(std::string("fromSpeakersRoom")));
  EXPECT_EQ(lobby->currentTab(), ListsApp::VoiceGameLobbyTab::All);
  EXPECT_TRUE(lobby->homePanel()->allTab()->sceneObject()->isActive());
  EXPECT_FALSE(lobby->homePanel()->exploreTab()->sceneObject()->isActive());
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Popular); }, 600));
  Step(30);
  EXPECT_EQ(popular(), 2) << "once per showing";
}

// Every selection of a tab counts its opening with the page it stands on, also the selection a
// showing of the lobby makes.
TEST_F(VoiceGameLobbyListsEndToEndTest, EverySelectionOfATabCountsItsOpeningWithItsPage) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  auto openLobby = [&] {
    ListsApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(ListsApp::VoiceGameLobbyParameter{ListsApp::VoiceGameLobbyTab::Explore}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  };
  std::vector<std::string> counted;
  auto newlyCounted = [&] {
    std::vector<std::string> all;
    for (const StatisticsLog::Entry& e : statistics->sent)
      if (e.key == "voice_game_lobby_screen_open") all.push_back(e.value + "|" + e.plc);
    std::vector<std::string> fresh(all.begin() + static_cast<long>(counted.size()), all.end());
    counted = all;
    return fresh;
  };
  ASSERT_NO_FATAL_FAILURE(openLobby());
  auto* lobby = dynamic_cast<ListsApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby);
  using Tab = ListsApp::VoiceGameLobbyTab;
  // The home panel's own selection of the All tab comes first, then the tab the showing asked for.
  EXPECT_EQ(newlyCounted(), (std::vector<std::string>{"all|popular", "explore|hot_rooms"}));
  struct Case { Tab tab; int page; std::vector<std::string> counted; };
  const Case cases[] = {
      {Tab::All, -1, {"all|popular"}},
      {Tab::All, 1, {"all|recommended"}},  // the page turned: counted by the turn
      {Tab::Related, -1, {"related|recent"}},
      {Tab::All, -1, {"all|recommended"}},  // back on the page it stood on
      {Tab::All, -1, {"all|recommended"}},  // the same tab again
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].page < 0) lobby->SelectTab(cases[i].tab);
    else lobby->OnPageChanged(cases[i].tab, cases[i].page);
    Step(5);
    EXPECT_EQ(newlyCounted(), cases[i].counted) << i;
  }
  // Shown again, the lobby counts the tab it opens on.
  ListsApp::UI::Openers::instance()->ShowScreenNamed("DialogsScreen", {});
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  newlyCounted();
  ASSERT_NO_FATAL_FAILURE(openLobby());
  // The All tab again first, on the page it was left on.
  EXPECT_EQ(newlyCounted(), (std::vector<std::string>{"all|recommended", "explore|hot_rooms"}));
}

}  // namespace
}  // namespace startup_test
