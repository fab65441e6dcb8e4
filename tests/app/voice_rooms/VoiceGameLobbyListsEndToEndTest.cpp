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

// The All tab's popular rooms are asked for once at the tab's first initialisation, while another
// tab shows (its selection during that load asks nothing more), and at later showings only once
// the tab is selected.
TEST_F(VoiceGameLobbyListsEndToEndTest, TheAllTabLoadsAtItsFirstInitialisationAndLaterOnlyWhenSelected) {
  server.HoldAnswers("api/VoiceGame/GetPopular");
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  auto openLobby = [&](ListsApp::VoiceGameLobbyTab tab) {
    ListsApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", std::any(ListsApp::VoiceGameLobbyParameter{tab}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  };
  ASSERT_NO_FATAL_FAILURE(openLobby(ListsApp::VoiceGameLobbyTab::Explore));
  auto* lobby = dynamic_cast<ListsApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby && lobby->homePanel()->allTab());
  using List = ListsApp::VoiceGameController::RoomList;
  auto popular = [&] { return server.RequestCount("api/VoiceGame/GetPopular"); };
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/VoiceGame/GetPopular") >= 1; }, 600)) << "not asked while Explore shows";
  lobby->SelectTab(ListsApp::VoiceGameLobbyTab::All);
  Step(30);
  EXPECT_EQ(popular(), 1) << "the selection asked again while the first page was on its way";
  server.StopHolding("api/VoiceGame/GetPopular");
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Popular); }, 600));
  EXPECT_TRUE(lobby->homePanel()->allTab()->isInitialized());

  // Left on Explore and shown again, the lobby asks for the popular rooms only at the All tab.
  lobby->SelectTab(ListsApp::VoiceGameLobbyTab::Explore);
  ListsApp::UI::Openers::instance()->ShowScreenNamed("DialogsScreen", {});
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ASSERT_NO_FATAL_FAILURE(openLobby(ListsApp::VoiceGameLobbyTab::Explore));
  Step(60);
  EXPECT_EQ(popular(), 1);
  EXPECT_FALSE(lobby->isLoaded(List::Popular));
  lobby->SelectTab(ListsApp::VoiceGameLobbyTab::All);
  ASSERT_TRUE(StepUntil([&] { return lobby->isLoaded(List::Popular); }, 600));
  EXPECT_EQ(popular(), 2);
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
  EXPECT_EQ(newlyCounted(), (std::vector<std::string>{"explore|hot_rooms"}));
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
  EXPECT_EQ(newlyCounted(), (std::vector<std::string>{"explore|hot_rooms"}));
}

}  // namespace
}  // namespace startup_test
