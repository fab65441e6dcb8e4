// A logout from the table, as the app runs it: account A plays at the sandbox's table, leaves the
// app's account from a dialog over the room screen, the sign-in screen shows, and account B signs
// in with the device button and reaches the lobby with nothing of A: not its seat or table, its
// coins, its tasks, contacts or black list, nor its name on the lobby.
#include <algorithm>

#include "app/room/RoomScreenTestSupport.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "data/player/SocialStores.h"
#include "room/game/RoomState.h"
#include "sandbox/PlayerWorld.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/lobby/LobbyScreen.h"

namespace startup_test {
namespace {

constexpr uint64_t kAccountB = 5151;

class LogoutEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    recordScreens = false;
    RoomScreenTableTest::SetUp();
  }
  // B: another player of the backend, with coins, contacts and a black list of its own.
  static sandbox::PlayerWorld AccountB() {
    sandbox::PlayerWorld b = sandbox::PlayerWorld::Generate(kAccountB);
    b.profile["firstName"] = "Bea";
    b.profile["black_list"] = nlohmann::json::array({88});
    b.blackList = {88};
    b.contacts = nlohmann::json::array({{{"userId", 601}, {"firstName", "Dee"}}});
    b.onlineContacts = nlohmann::json::array();
    return b;
  }
  bool OnSignInScreen() const { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }
};

TEST_F(LogoutEndToEndTest, AccountBSignsInAfterALogoutFromTheTableAndFindsNothingOfA) {
  EnterTable();
  const uint64_t accountA = world.player.userId;
  ASSERT_EQ(playerStats->profile().userId, accountA);
  ASSERT_TRUE(playerStats->blackList().IsPlayerInBlackList(77)) << "A's black list loaded";
  Vorl::RoomState* room = engine::Scene::FindFirstOfType<Vorl::RoomState>(true);
  ASSERT_TRUE(room && room->roomId > 0 && room->roomStartState());
  // Mid-round: the bot spins to A, whose answer is still awaited.
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  table->StartRound(bot);
  table->Spin(accountA);
  ASSERT_TRUE(StepUntil([&] { return room->isRoundLoopRunning() && room->spinnedToPlayer(); }, 300)) << "no round";

  // A leaves the account from the dialog over the room (its exit, which a device account reaches
  // by the back key once the dialog is up).
  uiManager->ShowDialog<Vorl::UI::Dialogs::PersonalDataDialog>(Vorl::UI::Dialogs::PersonalDataDialogParameters{});
  Vorl::UI::Dialogs::PersonalDataDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (auto* m : uiManager->visibleDialogs())
          if ((dialog = dynamic_cast<Vorl::UI::Dialogs::PersonalDataDialog*>(m))) return true;
        return false;
      },
      300));
  Step(90);
  dialog->Logout();
  ASSERT_TRUE(StepUntil([&] { return OnSignInScreen(); }, 1800)) << "the logout ended on " << CurrentScreen();

  // A's table is left and forgotten.
  EXPECT_EQ(room->roomId, 0);
  EXPECT_FALSE(room->isRoomReady);
  EXPECT_EQ(room->roomStartState(), nullptr);
  EXPECT_TRUE(std::all_of(room->players.begin(), room->players.end(), [](const auto& p) { return p == nullptr; }));
  EXPECT_FALSE(room->ownerId.has_value());
  EXPECT_EQ(room->refUserId, 0u);

  // B signs in on the same device with the device button.
  world.player = AccountB();
  sandbox::Answer::SetStatusMoney(777);
  auto* signIn = uiManager->currentScreen();
  auto* device = engine::TemplateParts(signIn->view()->sceneObject()).Find<engine::Button>("_btnMdLong");
  ASSERT_TRUE(device);
  device->Click();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "B's sign-in ended on " << CurrentScreen();
  Step(60);

  EXPECT_EQ(playerStats->profile().userId, kAccountB);
  EXPECT_EQ(playerStats->profile().firstName, "Bea");
  EXPECT_EQ(playerStats->money().value(), 777u) << "B's coins, not A's table coins";
  EXPECT_FALSE(playerStats->blackList().IsPlayerInBlackList(77)) << "A's black list";
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(88));
  EXPECT_FALSE(playerStats->contacts().ContainsContactById(501)) << "A's contacts";
  auto* lobby = dynamic_cast<Vorl::UI::LobbyScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->facts().name, "Bea");
  EXPECT_EQ(lobby->facts().coins, 777u);
  EXPECT_EQ(room->roomId, 0) << "B sits at no table";
  EXPECT_TRUE(std::all_of(room->players.begin(), room->players.end(), [](const auto& p) { return p == nullptr; }));
}

}  // namespace
}  // namespace startup_test
