// Joining a friend's spy game from the mini-games lobby: the server is asked once and the spy room
// opens; a full game offers another game
// (its play button opens one room, pressed twice), any other refusal leaves the player in the
// lobby.
#include "app/minigames/SpyTableTestSupport.h"

#include "engine/ui/UiControls.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "sandbox/SpyTable.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

class SpyFriendInviteEndToEndTest : public SpyTableStartupTest {
 protected:
  // The mini-games lobby, and its join of a friend's game as the invitation's show runs it in the
  // spy game's edition (the test world's options are the bottle edition's).
  Vorl::MiniGames::MiniGamesLobbyScreen* OpenLobby() {
    Vorl::UI::Openers::instance()->ShowScreenNamed("MiniGamesLobbyScreen", {});
    if (!StepUntil([&] { return CurrentScreen() == "MiniGamesLobbyScreen" && !LoadingVisible(); }, 900)) return nullptr;
    return dynamic_cast<Vorl::MiniGames::MiniGamesLobbyScreen*>(uiManager->currentScreen());
  }
  void StartWithTheSpyGame() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  }
  int Joins() const { return server.RequestCount("api/spyGame/joinToFriend"); }
  uint64_t Friend() const { return table->seats()[1]->userId; }
};

TEST_F(SpyFriendInviteEndToEndTest, AnInvitationJoinsTheFriendsGameAndAFullOneOffersAnother) {
  StartWithTheSpyGame();
  // A full game: the lobby stays and offers another game.
  table->spyTable().friendGameFull = true;
  auto* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  lobby->SendJoinSpyFriendRequest(Friend());
  ASSERT_TRUE(StepUntil([&] { return DialogShown("SpyGameNotFoundDialog"); }, 900)) << CurrentScreen();
  EXPECT_EQ(CurrentScreen(), "MiniGamesLobbyScreen");
  EXPECT_EQ(Joins(), 1);
  EXPECT_EQ(server.LastRequest("api/spyGame/joinToFriend")->Field("userId"), std::to_string(Friend()));
  // Its play button opens one spy room, pressed twice.
  Vorl::UI::UIManager* manager = uiManager;
  engine::Button* play = nullptr;
  for (auto* dialog : manager->visibleDialogs())
    if (auto* view = dialog->view()) play = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_playButton");
  ASSERT_NE(play, nullptr);
  const int searches = server.RequestCount("api/room/search");
  play->Click();
  play->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && table->ownPlayerSeated(); }, 1500))
      << CurrentScreen();
  EXPECT_FALSE(DialogShown("SpyGameNotFoundDialog"));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/room/search"), searches + 1) << "one room entered";
}

TEST_F(SpyFriendInviteEndToEndTest, TheFriendsGameOpensTheSpyRoomAndAnUnknownFriendLeavesThePlayerInTheLobby) {
  StartWithTheSpyGame();
  // Someone the server does not know in a game: logged, the lobby stays, nothing else opens.
  auto* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  lobby->SendJoinSpyFriendRequest(987654321);
  ASSERT_TRUE(StepUntil([&] { return Joins() == 1 && server.PendingCount() == 0; }, 900)) << CurrentScreen();
  Step(120);
  EXPECT_EQ(CurrentScreen(), "MiniGamesLobbyScreen");
  EXPECT_FALSE(DialogShown("SpyGameNotFoundDialog"));
  // The friend's game: joined once, then the spy room.
  lobby->SendJoinSpyFriendRequest(Friend());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && table->ownPlayerSeated(); }, 1500))
      << CurrentScreen();
  EXPECT_EQ(Joins(), 2);
}

}  // namespace
}  // namespace startup_test
