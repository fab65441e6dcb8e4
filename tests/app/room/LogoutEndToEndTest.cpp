// A logout from the table, as the app runs it: account A plays at the sandbox's table, leaves the
// app's account from a dialog over the room screen, the sign-in screen shows, and account B signs
// in with the device button and reaches the lobby with nothing of A: not its seat or table, its
// coins, its tasks, contacts or black list, its conversations, its clan reward, its sign-in
// choice, nor its name on the lobby. What A asked last is answered in B's time and changes nothing
// of B's: a task's end and a refused clan-reward claim while B signs in, its conversation list and
// a page of a conversation once B is in the lobby.
#include <algorithm>

#include "app/startup/GameInitializer.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "sandbox/MessengerRoutes.h"
#include "social/messages/DialogsController.h"
#include "social/messages/MessagesController.h"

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
    messenger = std::make_unique<sandbox::Messenger>(server, socket, sandbox::Messenger::Options{world.player.userId});
  }
  void TearDown() override {
    StopApp();
    messenger.reset();
    RoomScreenTableTest::TearDown();
  }
  // B: another player of the backend, with coins, contacts and a black list of its own.
  static sandbox::PlayerWorld AccountB() {
    sandbox::PlayerWorld b = sandbox::PlayerWorld::Generate(kAccountB);
    b.profile["firstName"] = "Bea";
    b.profile["black_list"] = nlohmann::json::array({88});
    b.blackList = {88};
    b.contacts = nlohmann::json::array({{{"userId", 601}, {"firstName", "Dee"}}});
    b.onlineContacts = nlohmann::json::array();
    b.tasks = nlohmann::json::array({{{"taskId", 9}, {"title", "Bea's"}, {"isCanCancel", true}}});
    return b;
  }
  bool OnSignInScreen() const { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }
  // The conversations the player's state holds, by partner.
  std::vector<uint64_t> ListedPartners() const {
    std::vector<uint64_t> out;
    for (const auto& d : playerStats->dialogsInfo)
      if (d.userInfo) out.push_back(d.userInfo->userId);
    return out;
  }
  static engine::Routine LoadConversations(Vorl::DialogsController* dialogs, bool* done) {
    co_await dialogs->GetDialogs(std::make_shared<Merovint::Utils::ProgressState>());
    *done = true;
  }
  std::unique_ptr<sandbox::Messenger> messenger;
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

  // A reads its conversation list and opens one conversation.
  Vorl::Game& game = initializer->game();
  bool listed = false;
  Merovint::Utils::CoroutinesHost::StartCoroutine(LoadConversations(game.dialogsController.get(), &listed));
  ASSERT_TRUE(StepUntil([&] { return listed; }, 600));
  const std::vector<uint64_t> partnersOfA = ListedPartners();
  ASSERT_FALSE(partnersOfA.empty()) << "A's conversations loaded";
  const uint64_t partner = partnersOfA.front();
  game.messagesController->InitDialog(partner);
  game.messagesController->TryCheckMessages(Vorl::Config::MessengerSource::PersonalMessageScreen);
  ASSERT_TRUE(StepUntil([&] { return !game.messagesController->isMessagesLoading(); }, 600));
  ASSERT_TRUE(playerStats->dialogsContent().ContainsDialogById(partner));
  ASSERT_FALSE(game.messagesController->dialogContent()->messages.empty()) << "A's conversation shows its messages";

  // A has a clan-league reward of 70 coins to take.
  Vorl::ClanLeagueRewards reward;
  reward.json.text = nlohmann::json::parse(sandbox::PlayerPushes::ClanLeagueReward(3, 70).second)["clan_league_rewards"].dump();
  playerStats->clanLeague().clanLeagueRewards = {reward};

  // Then A asks again for its list, an older page of the conversation, the end of a task and its
  // clan reward, and the server sits on the answers (worked out for A): the task's and the
  // reward's come while B signs in, the conversations' once B is in the lobby.
  // The task answer brings a task only A has; the claim is refused, which would put the reward
  // back and take its booked coins.
  world.player.tasks = nlohmann::json::array({{{"taskId", 777}, {"title", "Mira's"}, {"isCanCancel", true}}});
  world.player.failing = {"api/clan/get_prizes"};
  const char* held[] = {"api/messenger/get_chats", "api/messenger/read_messages", "api/tasks/finish", "api/clan/get_prizes"};
  const char* heldUntilLobby[] = {"api/messenger/get_chats", "api/messenger/read_messages"};
  const char* heldDuringSignIn[] = {"api/tasks/finish", "api/clan/get_prizes"};
  for (const char* path : held) server.HoldAnswers(path);
  bool listedAgain = false;
  playerStats->dialogsInfo.clear();  // the list opened afresh
  Merovint::Utils::CoroutinesHost::StartCoroutine(LoadConversations(game.dialogsController.get(), &listedAgain));
  game.messagesController->LoadAdditionMessages(Vorl::Config::MessengerSource::PersonalMessageScreen);
  playerStats->tasks().FinishTask(1);
  const uint64_t coinsBeforeClaim = playerStats->money().value();
  playerStats->clanLeague().GetAndAcceptRewards(3);
  EXPECT_EQ(playerStats->money().value(), coinsBeforeClaim + 70) << "the reward's coins are booked at once";
  ASSERT_TRUE(StepUntil([&] {
    return std::all_of(std::begin(held), std::end(held), [&](const char* path) { return server.HeldCount(path) == 1; });
  }, 600)) << "A's four requests are on their way";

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
  // A's sign-in choice is forgotten: a start now would not sign A in again.
  EXPECT_EQ(engine::Preferences::GetString("lastUsedNetwork", ""), "");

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
  // While B signs in, nothing of A's is in the player's state, and A's task end and refused claim
  // are answered.
  Step(2);
  ASSERT_FALSE(InLobby());
  EXPECT_TRUE(ListedPartners().empty());
  EXPECT_FALSE(playerStats->dialogsContent().ContainsDialogById(partner));
  EXPECT_TRUE(playerStats->tasks().tasks.empty());
  EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty());
  for (const char* path : heldDuringSignIn) server.StopHolding(path);
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "B's sign-in ended on " << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/tasks/finish"), 1);
  EXPECT_EQ(server.RequestCount("api/clan/get_prizes"), 1);
  EXPECT_NE(engine::Preferences::GetString("lastUsedNetwork", ""), "") << "B's sign-in choice is kept";
  Step(60);

  // A's conversation answers arrive now, in B's lobby.
  for (const char* path : heldUntilLobby) server.StopHolding(path);
  ASSERT_TRUE(StepUntil([&] { return listedAgain && !game.messagesController->isMessagesLoading(); }, 600));
  Step(30);
  EXPECT_TRUE(ListedPartners().empty()) << "A's conversation list reached B";
  EXPECT_FALSE(game.dialogsController->isLoadedDialogs()) << "B's own list is still to load";
  EXPECT_FALSE(playerStats->dialogsContent().ContainsDialogById(partner)) << "A's conversation is cached for B";
  EXPECT_EQ(game.messagesController->dialogContent(), nullptr) << "A's conversation is still open";
  EXPECT_TRUE(std::none_of(playerStats->tasks().tasks.begin(), playerStats->tasks().tasks.end(),
                           [](const Vorl::Task& t) { return t.taskId == 777; }))
      << "A's task list came back into B's";
  EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty()) << "A's refused clan reward was put back for B";
  // B's first conversation loads at once: nothing of A's holds it back.
  const int pages = server.RequestCount("api/messenger/read_messages");
  game.messagesController->InitDialog(partner);
  game.messagesController->TryCheckMessages(Vorl::Config::MessengerSource::PersonalMessageScreen);
  EXPECT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/read_messages") == pages + 1; }, 300))
      << "B's conversation never asked for its messages";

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
