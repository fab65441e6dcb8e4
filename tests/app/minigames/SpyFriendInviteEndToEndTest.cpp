// Joining a friend's spy game from the invitation's link: the mini-games lobby it opens asks the
// server once and the spy room opens; a full game offers another game (its play button opens one
// room, pressed twice), any other refusal leaves the player in the lobby, and where the options
// do not offer the spy game nothing is asked. The lobby points at the spy game until its rules
// have been read.
#include "app/minigames/SpyTableTestSupport.h"

#include <algorithm>

#include "dialogs/games/SpyGameDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "platform/DeepLinks.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SpyTable.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

class SpyFriendInviteEndToEndTest : public SpyTableStartupTest {
 protected:
  // The options of the spy game's edition: the mini games' list offers the spy game. (The
  // options' route took the world's options when it was installed: the snapshot is replaced.)
  void OfferTheSpyGame() {
    world.options.miniGames = {{"imgUrl", "minigames/{resolution}/{game_type}_{image_type}.png"},
                               {"miniGames", nlohmann::json::array({{{"gameType", "spyfall"}, {"gameTitle", "Spy"}, {"isEnabled", true}},
                                                                   {{"gameType", "bottle"}, {"gameTitle", "Bottle"}, {"isEnabled", true}}})}};
    sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
  }
  // The app started by the friend's invitation link, as the system starts it.
  void StartFromTheInvitation(uint64_t friendId) {
    platform::DeepLinks::ResetForTests();
    platform::DeepLinks::SetLaunchLink("vorlroom://invite?spyUserId=" + std::to_string(friendId));
    StartApp();
  }
  void TearDown() override {
    SpyTableStartupTest::TearDown();
    platform::DeepLinks::ResetForTests();
  }
  int Joins() const { return server.RequestCount("api/spyGame/joinToFriend"); }
  uint64_t Friend() const { return table->seats()[1]->userId; }
  Vorl::MiniGames::MiniGamesLobbyScreen* OpenLobby() {
    Vorl::UI::Openers::instance()->ShowScreenNamed("MiniGamesLobbyScreen", {});
    if (!StepUntil([&] { return CurrentScreen() == "MiniGamesLobbyScreen" && !LoadingVisible(); }, 900)) return nullptr;
    return dynamic_cast<Vorl::MiniGames::MiniGamesLobbyScreen*>(uiManager->currentScreen());
  }
  void StartWithTheSpyGame() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  }
  Vorl::MiniGames::MiniGamesLobbyScreenView* LobbyView() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::MiniGames::MiniGamesLobbyScreenView*>(screen->view()) : nullptr;
  }
  int Sent(const std::string& key, const std::string& value) const {
    int count = 0;
    for (const auto& entry : statistics->sent) count += entry.key == key && entry.value == value ? 1 : 0;
    return count;
  }
};

TEST_F(SpyFriendInviteEndToEndTest, AnInvitationJoinsTheFriendsGameAndAFullOneOffersAnother) {
  // A full game: the lobby the invitation opened stays and offers another game.
  table->spyTable().friendGameFull = true;
  OfferTheSpyGame();
  StartFromTheInvitation(Friend());
  ASSERT_TRUE(StepUntil([&] { return DialogShown("SpyGameNotFoundDialog"); }, 1800)) << CurrentScreen();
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
  // An invitation from someone the server does not know in a game: logged, the lobby stays,
  // nothing else opens.
  OfferTheSpyGame();
  StartFromTheInvitation(987654321);
  ASSERT_TRUE(StepUntil([&] { return Joins() == 1 && server.PendingCount() == 0 && CurrentScreen() == "MiniGamesLobbyScreen"; }, 1800))
      << CurrentScreen();
  Step(120);
  EXPECT_EQ(CurrentScreen(), "MiniGamesLobbyScreen");
  EXPECT_FALSE(DialogShown("SpyGameNotFoundDialog"));
  // The friend's game from the lobby shown: joined once, then the spy room.
  auto* lobby = dynamic_cast<Vorl::MiniGames::MiniGamesLobbyScreen*>(uiManager->currentScreen());
  ASSERT_NE(lobby, nullptr);
  lobby->SendJoinSpyFriendRequest(Friend());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && table->ownPlayerSeated(); }, 1500))
      << CurrentScreen();
  EXPECT_EQ(Joins(), 2);
}

// The invitation's link starts the app in the mini-games lobby, which joins the friend's game
// once and opens the spy room; the statistic names the friend.
TEST_F(SpyFriendInviteEndToEndTest, TheInvitationsLinkJoinsTheFriendsGameFromTheLobby) {
  OfferTheSpyGame();
  // The table seats new players once joined.
  const uint64_t invitedBy = Friend();
  StartFromTheInvitation(invitedBy);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpyRoomScreen" && !LoadingVisible() && table->ownPlayerSeated(); }, 1800))
      << CurrentScreen();
  EXPECT_EQ(Joins(), 1);
  EXPECT_EQ(server.LastRequest("api/spyGame/joinToFriend")->Field("userId"), std::to_string(invitedBy));
  EXPECT_TRUE(std::any_of(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
    return e.key == "invited_to_spy_game" && e.value == std::to_string(invitedBy);
  }));
  Step(60);
  EXPECT_EQ(Joins(), 1) << "joined once";
  EXPECT_EQ(CurrentScreen(), "SpyRoomScreen");
}

// Where the options do not offer the spy game, the invitation opens the mini-games lobby and
// asks the server nothing.
TEST_F(SpyFriendInviteEndToEndTest, TheInvitationsLinkJoinsNothingWhereTheSpyGameIsNotOffered) {
  StartFromTheInvitation(Friend());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "MiniGamesLobbyScreen" && !LoadingVisible(); }, 1800)) << CurrentScreen();
  Step(120);
  EXPECT_EQ(Joins(), 0);
  EXPECT_EQ(CurrentScreen(), "MiniGamesLobbyScreen");
}

TEST_F(SpyFriendInviteEndToEndTest, AnInvitationToAFullGameLeavesTheLobbyWithItsSpyHintAndTheNotFoundDialog) {
  OfferTheSpyGame();
  table->spyTable().friendGameFull = true;
  StartFromTheInvitation(Friend());
  ASSERT_TRUE(StepUntil([&] { return DialogShown("SpyGameNotFoundDialog"); }, 1800)) << CurrentScreen();
  EXPECT_EQ(CurrentScreen(), "MiniGamesLobbyScreen");
  EXPECT_EQ(Joins(), 1);
  // The rules were never read: the selector's spy button has its hint.
  auto* view = LobbyView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->selectorShown());
  EXPECT_EQ(view->shownSpyHint(), "Everyone gets a word, the spies another. Tap Spy to find them out with friends.");
  EXPECT_EQ(Sent("hint_show", "SpyHint"), 1);
}

TEST_F(SpyFriendInviteEndToEndTest, TheSpyHintShowsUntilTheRulesAreReadAndItsButtonClosesIt) {
  OfferTheSpyGame();
  StartWithTheSpyGame();
  auto* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  auto* view = LobbyView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !view->shownSpyHint().empty(); }, 10)) << "the hint by the laid-out spy button";
  EXPECT_EQ(Joins(), 0) << "a lobby opened without an invitation joins nobody";
  // Its close button closes it.
  auto* close = view->sceneObject()->FindChild("_tutorialLockPanel", true)->FindChild("_closeButton", true);
  ASSERT_TRUE(close && close->isActiveInTree());
  close->FindComponent<engine::Button>()->Click();
  EXPECT_TRUE(StepUntil([&] { return view->shownSpyHint().empty(); }, 60));
  // Once the rules have been read through, the lobby shows no hint.
  engine::Preferences::SetInt(Vorl::FeatureDialogs::SpyGameFaqDialog::seenKey, 1);
  Vorl::UI::Openers::instance()->OpenLobbyScreen();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  ASSERT_NE(OpenLobby(), nullptr);
  ASSERT_NE(LobbyView(), nullptr);
  EXPECT_TRUE(LobbyView()->selectorShown());
  Step(10);
  EXPECT_TRUE(LobbyView()->shownSpyHint().empty());
}

}  // namespace
}  // namespace startup_test
