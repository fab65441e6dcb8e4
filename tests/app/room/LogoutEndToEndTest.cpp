// A logout from the table, as the app runs it: account A plays at the sandbox's table, leaves the
// app's account from its settings' accounts page, opened over the room screen, the sign-in screen shows, and account B signs
// in with the device button and reaches the lobby with nothing of A: not its seat or table, its
// coins, its tasks, contacts or black list, its conversations, its clan reward, its sign-in
// choice, nor its name on the lobby. What A asked last is answered in B's time and changes nothing
// of B's: a task's end and a refused clan-reward claim while B signs in, its conversation list and
// a page of a conversation once B is in the lobby.
#include <algorithm>
#include <functional>
#include <iterator>

#include "app/startup/GameInitializer.h"
#include "core/reactive/AppWideTasks.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "net/records/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "engine/loop/RoutineLife.h"
#include "games/minigames/MiniGamesController.h"
#include "sandbox/AccountWorld.h"
#include "sandbox/MessengerRoutes.h"
#include "auth/providers/CredentialPrefs.h"
#include "social/messages/DialogsController.h"
#include "social/messages/MessagesController.h"
#include "social/relations/UserSubscriptionsController.h"

#include "app/room/RoomScreenTestSupport.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "data/player/SocialStores.h"
#include "room/game/RoomState.h"
#include "sandbox/PlayerWorld.h"
#include "ui/lobby/LobbyScreen.h"
#include "core/reactive/ProgressState.h"
#include "app/Game.h"
#include "data/config/Gifts.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationBuilder.h"
#include "notifications/NotificationCreator.h"
#include "notifications/NotificationsShower.h"
#include "platform/AdvertSdk.h"
#include "room/extras/GiftsController.h"
#include "room/extras/VoteService.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/OffersRoutes.h"
#include "shop/offers/WheelOfFortuneScreen.h"
#include "ui/facade/VorlUI.h"
#include "ui/lobby/LobbyScreenView.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/store/PaymentStore.h"
#include "social/messages/VoiceRecordService.h"
#include "social/messages/VoiceStates.h"
#include "net/records/ShortProfile.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/WheelWinStreakRecords.h"
#include "analytics/LogHandler.h"
#include "app/shell/PushNotifications.h"
#include "data/player/DailyTaskContext.h"
#include "dialogs/progress/EventContestDialog.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/AchievementsUpdateService.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "room/extras/ReportService.h"
#include "room/game/BottleWithFriendController.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/MentorsRoutes.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/FruitRouletteController.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace startup_test {
namespace {

constexpr uint64_t kAccountB = 5151;
constexpr const char* kLoginOfA = "mira@sandbox.test";
constexpr const char* kPasswordOfA = "sandbox-mira-1";
constexpr const char* kLoginOfB = "bea@sandbox.test";
constexpr const char* kPasswordOfB = "sandbox-bea-2";

class LogoutEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    messenger = std::make_unique<sandbox::Messenger>(server, socket, sandbox::Messenger::Options{world.player.userId});
    // A is an own account of the backend, signed in with its e-mail on an earlier run: a device
    // account has no exit of its own (its accounts page offers to link one instead). The device's
    // player is another, whom the sign-in screen's device button reaches.
    accounts = std::make_shared<sandbox::AccountWorld>();
    accounts->AddAccount(kLoginOfA, kPasswordOfA);
    accounts->AddAccount(kLoginOfB, kPasswordOfB);
    sandbox::InstallAccountRoutes(server, accounts);
    world.otherAccounts[kLoginOfA] = world.player;
    // A and B have passwords: nothing of theirs can be lost.
    world.options.accountLossWarning = false;
    sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
    // The server leaves the device's account to a choice on the sign-in screen.
    server.SetHandler("pre_login/get", [](const sandbox::ReceivedRequest&) {
      return sandbox::Answer::Envelope(nlohmann::json(sandbox::MakePreloginData()));
    });
    engine::Preferences::SetString("lastUsedNetwork", "AuthNetwork");
    ASSERT_TRUE(Merovint::Socnet::CredentialPrefs::SetOwnAccount(kLoginOfA, "token-of-an-earlier-run"));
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
  // The account's exit as the player takes it, over whatever screen is up (the table's among
  // them): the profile's settings, their accounts page, and that page's "Log out", returned for
  // the test to press; null when one of them never shows.
  engine::Button* OpenAccountsPage() {
    Vorl::UI::VorlUI::instance()->ShowScreenNamed("ProfileSettingsScreen", {});
    auto settingsPart = [&](const char* name) -> engine::SceneObject* {
      auto* screen = uiManager->currentScreen();
      auto* view = screen && screen->name() == "ProfileSettingsScreen" ? screen->view() : nullptr;
      return view && view->isVisible() ? view->sceneObject()->FindChild(name) : nullptr;
    };
    if (!StepUntil([&] { return settingsPart("_accountsPageButton") && !LoadingVisible(); }, 900)) {
      ADD_FAILURE() << "the settings never showed over " << CurrentScreen();
      return nullptr;
    }
    settingsPart("_accountsPageButton")->FindComponent<engine::Button>()->Click();
    engine::SceneObject* logout = nullptr;
    if (!StepUntil([&] { return (logout = settingsPart("_logoutButton")) && logout->isActiveInTree(); }, 120)) {
      ADD_FAILURE() << "the accounts page shows no \"Log out\"";
      return nullptr;
    }
    Step(30);  // the page slides in
    return logout->FindComponent<engine::Button>();
  }
  // Presses the accounts page's "Log out" and waits for the sign-in screen.
  void LogOut(engine::Button* logout) {
    ASSERT_TRUE(logout) << "no accounts page with its \"Log out\" over " << CurrentScreen();
    logout->Click();
    ASSERT_TRUE(StepUntil([&] { return OnSignInScreen(); }, 1800)) << "the logout ended on " << CurrentScreen();
  }
  // The device's player signs in with the sign-in screen's device button, served as `account`
  // with `coins`.
  void SignInOnDevice(sandbox::PlayerWorld account, long long coins) {
    world.otherAccounts[""] = std::move(account);
    world.accountCoins[""] = coins;
    auto* device = engine::TemplateParts(uiManager->currentScreen()->view()->sceneObject()).Find<engine::Button>("_btnMdLong");
    ASSERT_TRUE(device);
    device->Click();
  }
  // An own account signs in on the sign-in screen with its e-mail and password.
  void SignInWithEmail(const char* login, const char* password) {
    auto* screen = engine::TemplateParts(uiManager->currentScreen()->view()->sceneObject()).Find<engine::Button>("_btnAuthLong");
    ASSERT_TRUE(screen);
    screen->Click();
    ASSERT_TRUE(StepUntil([&] { return DialogShown("AuthDialog"); }, 300)) << "no sign-in dialog";
    Step(30);
    engine::SceneObject* root = nullptr;
    for (auto* m : uiManager->visibleDialogs())
      if (m->view() && Vorl::UI::UiTypes::Find(typeid(*m)) && Vorl::UI::UiTypes::Find(typeid(*m))->name() == "AuthDialog")
        root = m->view()->sceneObject();
    ASSERT_TRUE(root);
    engine::TemplateParts parts(root);
    parts.Find<engine::InputField>("_inputLogin")->SetText(login);
    parts.Find<engine::InputField>("_inputPassword")->SetText(password);
    parts.Find<engine::Button>("_loginButton")->Click();
  }
  std::unique_ptr<sandbox::Messenger> messenger;
  std::shared_ptr<sandbox::AccountWorld> accounts;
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

  // The server tells A its following counts.
  socket.Push("followers.subscriptionInfo", R"({"userSubscriptionInfo":{"visitors":3,"following":41,"followers":17}})");
  ASSERT_TRUE(StepUntil([&] {
    auto counts = game.userSubscriptionsController->subscriptionInfo();
    return counts && counts->subscribes == 41;
  }, 300)) << "A's counts pushed";

  // A leaves the account from its settings, opened over the room.
  ASSERT_NE(game.miniGamesController->localEnterPoint(), nullptr) << "the options load made the match entry";
  LogOut(OpenAccountsPage());
  if (HasFatalFailure()) return;
  // A's match entry, with any match it hosts, went with A.
  EXPECT_EQ(game.miniGamesController->localEnterPoint(), nullptr);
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
  SignInOnDevice(AccountB(), 777);
  if (HasFatalFailure()) return;
  // While B signs in, nothing of A's is in the player's state, and A's task end and refused claim
  // are answered.
  Step(2);
  ASSERT_FALSE(InLobby());
  EXPECT_TRUE(ListedPartners().empty());
  EXPECT_FALSE(playerStats->dialogsContent().ContainsDialogById(partner));
  EXPECT_TRUE(playerStats->tasks().tasks.empty());
  EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty());
  {
    auto counts = game.userSubscriptionsController->subscriptionInfo();
    EXPECT_TRUE(!counts || counts->subscribes != 41) << "A's following counts reached B";
  }
  for (const char* path : heldDuringSignIn) server.StopHolding(path);
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "B's sign-in ended on " << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/tasks/finish"), 1);
  EXPECT_EQ(server.RequestCount("api/clan/get_prizes"), 1);
  EXPECT_NE(engine::Preferences::GetString("lastUsedNetwork", ""), "") << "B's sign-in choice is kept";
  Step(60);

  // A's conversation answers arrive now, in B's lobby.
  for (const char* path : heldUntilLobby) server.StopHolding(path);
  ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0 && !game.messagesController->isMessagesLoading(); }, 600));
  Step(30);
  EXPECT_FALSE(listedAgain) << "the routine that asked for A's list went on in B's session";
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

// The routines A's session started stop with its logout, wherever they run and whatever they
// wait for: on the task host, on a component of the app, a repeated call, a task, and a routine
// awaiting an answer the server sits on, which goes at once rather than when the answer comes.
// The app's own routines, started as such, go on through the logout into B's session.
TEST_F(LogoutEndToEndTest, AsRoutinesStopWithItsLogoutAndTheAppsOwnGoOn) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << CurrentScreen();
  Vorl::Game& game = initializer->game();
  engine::Scene::FindFirstOfType<Vorl::Network::BackendConnectionSettings>(true)->requestTimeoutSeconds = 120;
  engine::Button* logout = OpenAccountsPage();
  ASSERT_TRUE(logout);

  // Longer than the logout and B's sign-in take: every wait is still running when A logs out.
  constexpr float kWait = 8.0f;
  auto waitThen = [](float seconds, bool& resumed) -> engine::Routine {
    co_await engine::WaitSeconds(seconds);
    resumed = true;
  };
  auto task = [&](bool appWide, bool& resumed) {
    auto t = std::make_shared<Merovint::Utils::FunctionalTask>([](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
      co_await engine::WaitSeconds(8.0);
      state->Complete();
    });
    if (appWide) Merovint::Utils::KeepAppWide(t);
    return t->Start([&resumed] { resumed = true; }, [&resumed](const std::string&) { resumed = true; });
  };
  struct Kind {
    const char* name;
    bool appWide;
    std::function<engine::RoutineHandle(bool&)> start;
  };
  server.HoldAnswers("api/messenger/get_chats");
  const Kind kinds[] = {
      {"a routine on the task host", false, [&](bool& r) { return Merovint::Utils::CoroutinesHost::StartCoroutine(waitThen(kWait, r)); }},
      {"a routine on a component of the app", false, [&](bool& r) { return playerStats->StartRoutine(waitThen(kWait, r)); }},
      {"a repeated call", false,
       [&](bool& r) {
         auto calls = std::make_shared<int>(0);
         return Merovint::Utils::CoroutinesHost::RunRepeated(kWait, Vorl::Utils::Action([calls, &r] { r = ++*calls > 1; }));
       }},
      {"a task", false, [&](bool& r) { return task(false, r); }},
      {"a routine awaiting a held answer", false,
       [&](bool& r) { return Merovint::Utils::CoroutinesHost::StartCoroutine(LoadConversations(game.dialogsController.get(), &r)); }},
      {"an app-wide routine on the task host", true,
       [&](bool& r) { return engine::StartAppWide([&] { return Merovint::Utils::CoroutinesHost::StartCoroutine(waitThen(kWait, r)); }); }},
      {"an app-wide routine on a component of the app", true,
       [&](bool& r) { return engine::StartAppWide([&] { return playerStats->StartRoutine(waitThen(kWait, r)); }); }},
      {"an app-wide task", true, [&](bool& r) { return task(true, r); }},
  };
  constexpr size_t kKinds = std::size(kinds);
  bool resumed[kKinds] = {};
  engine::RoutineHandle handles[kKinds];
  for (size_t i = 0; i < kKinds; ++i) handles[i] = kinds[i].start(resumed[i]);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/messenger/get_chats") == 1; }, 300)) << "A's list was never asked for";

  LogOut(logout);
  if (HasFatalFailure()) return;
  for (size_t i = 0; i < kKinds; ++i) {
    SCOPED_TRACE(kinds[i].name);
    if (!kinds[i].appWide) { EXPECT_FALSE(handles[i].IsRunning()) << "it still runs on the sign-in screen"; }
    else EXPECT_TRUE(handles[i].IsRunning() || resumed[i]) << "the logout stopped it";
  }

  SignInOnDevice(AccountB(), 777);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "B's sign-in ended on " << CurrentScreen();
  server.StopHolding("api/messenger/get_chats");
  Step(2 * static_cast<int>(kWait) * 4, 0.25f);
  for (size_t i = 0; i < kKinds; ++i) {
    SCOPED_TRACE(kinds[i].name);
    if (kinds[i].appWide) { EXPECT_TRUE(resumed[i]) << "the app's own routine ended with A's session"; }
    else EXPECT_FALSE(resumed[i]) << "A's routine went on in B's session";
  }
  EXPECT_EQ(playerStats->profile().userId, kAccountB);
  EXPECT_TRUE(ListedPartners().empty()) << "A's conversation list reached B";
}

// The same logout with one request of each kind that changes state still unanswered, a toast and
// a server popup queued, a purchase's check on its way, and the advert network told A's id. The
// server works every answer out for A (a refusal that would put A's price back, A's balance in its
// status) and sends it once B is in the lobby; a push goes on A's old socket. Nothing of it
// reaches B.
class SessionEndEndToEndTest : public LogoutEndToEndTest {
 protected:
  void SetUp() override {
    LogoutEndToEndTest::SetUp();
    // No seasonal event runs: each account's own start-up would show its started dialog, which is
    // no popup of the last account.
    world.options.disabledModules.push_back("event_contest");
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    snapshot["ad_points"].push_back({{"point", "coins_store"}, {"product", 1}, {"count", 10}});
    snapshot["ad_points_available"].push_back("coins_store");
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
    payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = paytest::kSigningKey;
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    sandbox::SetOptionsSnapshot(server, snapshot);
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    paytest::UseStore(catalog);
    firstSku = packs.at(0).value("sku", "");
    setenv("VORL_ADS_SDK_KEY", "k3y-0f-the-edition-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-abcd", 1);
  }
  void TearDown() override {
    LogoutEndToEndTest::TearDown();
    paytest::ForgetStore();
    platform::AdvertSdk::ResetForTests();
    unsetenv("VORL_ADS_SDK_KEY");
  }
  // How many toasts are shown or wait.
  size_t Toasts() const {
    auto* notices = initializer->game().inGameNotificationController.get();
    if (!notices || !notices->settings()) return 0;
    size_t waiting = notices->settings()->isProcessorsEmpty() ? 0 : 1;
    return waiting + (notices->shower() && notices->shower()->isNotificationShowed() ? 1 : 0);
  }
  size_t Dialogs() const { return uiManager->visibleDialogs().size() + uiManager->queuedDialogs().size(); }
  // What the player holds: each product's count, then each gift with its sender.
  std::vector<std::pair<uint64_t, uint64_t>> Holdings() const {
    std::vector<std::pair<uint64_t, uint64_t>> out;
    for (const auto& p : playerStats->profile().products) out.emplace_back(static_cast<uint64_t>(p.type), p.count);
    for (const auto& g : playerStats->profile().gifts) out.emplace_back(g.giftId, g.senderId);
    return out;
  }

  Vorl::WheelOfFortuneScreenView* Wheel() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::WheelOfFortuneScreenView*>(screen->view()) : nullptr;
  }

  std::shared_ptr<sandbox::OffersWorld> offers;
  std::shared_ptr<sandbox::PaymentWorld> payments;
  std::string firstSku;
};

TEST_F(SessionEndEndToEndTest, NothingOfAReachesBWhenAsAnswersAndPushesArriveAfterItLoggedOut) {
  EnterTable();
  Vorl::Game& game = initializer->game();
  // A's requests wait for their answers through the logout and B's sign-in, as on a slow server.
  engine::Scene::FindFirstOfType<Vorl::Network::BackendConnectionSettings>(true)->requestTimeoutSeconds = 120;
  const uint64_t accountA = world.player.userId;
  ASSERT_FALSE(server.sessions().empty());
  const std::string sessionOfA = server.sessions().back();
  const int socketOfA = socket.connectionsAccepted() - 1;
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized(); }, 600)) << "the store never sold";
  ASSERT_TRUE(StepUntil([] { return platform::AdvertSdk::isInitialized(); }, 600)) << "the advert network was never set up";
  EXPECT_EQ(platform::AdvertSdk::userId(), std::to_string(accountA));
  Vorl::RoomState* room = engine::Scene::FindFirstOfType<Vorl::RoomState>(true);
  ASSERT_TRUE(room);
  const uint64_t bot = SomeBot();
  std::shared_ptr<Vorl::Profile> botProfile;
  for (const auto& p : room->players)
    if (p && p->profile && p->profile->userId == bot) botProfile = p->profile;
  ASSERT_TRUE(botProfile);
  // A wheel spin from the wheel's screen, whose answer would give the spin back; then back to the
  // table.
  ASSERT_FALSE(Vorl::GameConfig::instance()->wheelConfig.empty()) << "no wheel in the options";
  offers->sectorCount = static_cast<int>(Vorl::GameConfig::instance()->wheelConfig.size());
  offers->wheelSpins = 0;
  playerStats->AddProduct(Vorl::ProductType::WheelOfFortune, 3);
  server.HoldAnswers("api/wheel/wheelOfFortune");
  game.vorlUI->ShowScreen<Vorl::WheelOfFortuneScreen>();
  ASSERT_TRUE(StepUntil([&] { return Wheel() && !LoadingVisible(); }, 600)) << CurrentScreen();
  engine::TemplateParts(Wheel()->sceneObject()).Find<engine::Button>("_spinButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/wheel/wheelOfFortune") == 1; }, 300)) << "no spin went out";
  game.vorlUI->ShowPreviousScreen();
  ASSERT_TRUE(StepUntil([&] { return View() && !LoadingVisible(); }, 900)) << "not back at the table: " << CurrentScreen();
  config->incrementChancesData = {10, 20, 40};
  ASSERT_TRUE(config->gifts && !config->gifts->list.empty());
  const uint32_t giftId = config->gifts->list.front().giftId;
  Vorl::Room::RoomScreen* model = Model();
  ASSERT_TRUE(model);

  // Whatever A's requests finish with after this is counted here: none of it may run.
  int continued = 0;
  std::vector<Merovint::Utils::ProgressStatePtr> states;
  auto watched = [&]() {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Vorl::Network::DialogSendMessageResponse>>>();
    states.push_back(state);
    return state;
  };
  auto purchase = std::make_shared<Merovint::Utils::ProgressState>();
  struct Kind {
    const char* name;
    const char* path;
    std::function<void()> start;
  };
  const Kind kinds[] = {
      {"a paid table action", "api/kick/kick", [&] { model->KiskUser(bot); }},
      {"a chance increase", "api/room/incrementChance", [&] { model->TryIncreaseChances(0); }},
      {"the robber", "api/products/use_robber", [&] { model->SendRobberComfirmed(bot); }},
      {"a vote", "api/vote/answer",
       [&] {
         game.voteService->SendVoteAnswer(Vorl::Config::VoteTypeEnum::FirstPurchase, "1", "", [&] { ++continued; },
                                          [&](const std::string&) { ++continued; });
       }},
      {"a gift", "api/gift/send",
       [&] {
         uint64_t required = 0;
         game.giftsController->TrySendGift({botProfile}, giftId, 1, false, required, nullptr, nullptr,
                                           [&](const auto&, const auto&) { ++continued; }, false, true, false);
       }},
      {"a task claim", "api/tasks/finish", [&] { playerStats->tasks().FinishTask(1); }},
      // The store ends a purchase it was verifying with the logout itself; it must not succeed.
      {"a purchase", "api/payment/googlePlay",
       [&] { Merovint::Utils::CoroutinesHost::StartCoroutine(game.mobilePayments->PurchasePack(purchase, firstSku, "test")); }},
      {"a message with a picture", "api/messenger/send_message",
       [&] {
         Vorl::Network::PrivateMessageData message;
         message.userId = bot;
         message.msg = "look";
         message.image = Vorl::Network::FileVorl("look.jpg", std::vector<uint8_t>(64, 0xAB));
         Merovint::Utils::CoroutinesHost::StartCoroutine(game.messagesController->SendPersonalMessage(watched(), message));
       }},
      {"a voice upload", "api/messenger/send_message",
       [&] {
         auto receiver = std::make_shared<Vorl::ShortProfile>();
         receiver->userId = bot;
         game.voiceRecordService->onVoiceSendStateChanged.Add(
             [&](const std::string&, const Vorl::SendState& sent, const bool&) { continued += sent != Vorl::SendState::Sending; });
         game.voiceRecordService->SendVoiceData(receiver, Vorl::Network::VoiceFile("voice-of-a", std::vector<uint8_t>(256, 7), 1.0f));
       }},
  };
  // Each would put its price back or book a prize: the server refuses all of them.
  for (const char* path : {"api/kick/kick", "api/room/incrementChance", "api/products/use_robber", "api/gift/send"}) table->FailPath(path);
  world.player.failing = {"api/tasks/finish"};
  server.SetAnswer("api/vote/answer", sandbox::Answer::Envelope({{"success", false}, {"error", "refused"}}));
  server.SetAnswer("api/messenger/send_message", sandbox::Answer::Envelope({{"success", false}, {"error", "refused"}}));
  std::map<std::string, int> expectedHeld{{"api/wheel/wheelOfFortune", 1}};
  for (const Kind& kind : kinds) {
    server.HoldAnswers(kind.path);
    ++expectedHeld[kind.path];
  }
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.start();
  }
  ASSERT_TRUE(StepUntil([&] {
    return std::all_of(expectedHeld.begin(), expectedHeld.end(), [&](const auto& e) { return server.HeldCount(e.first) == e.second; });
  }, 900)) << "not every request of A went out";

  // A toast and a server popup for A.
  game.inGameNotificationController->notificationCreator()->CreateNotification(
      Vorl::NotificationBuilder::CreateNotificationSetting().AddMessage("for A only").Build());
  socket.Push("popup.simple-show", R"({"header_text":"A's news","body_text":"for A","button_text":"OK","type":1,"action":0})");
  ASSERT_TRUE(StepUntil([&] { return Toasts() > 0 && Dialogs() > 0; }, 300)) << "A's toast and popup never came";

  // A leaves the account from the dialog over the table.
  engine::Button* logout = OpenAccountsPage();
  ASSERT_TRUE(logout);
  const size_t requestsBeforeLogout = server.Requests().size();
  LogOut(logout);
  if (HasFatalFailure()) return;
  EXPECT_EQ(socket.openSockets(), 0) << "A's socket stays open on the sign-in screen";
  Step(200, 0.25f);
  EXPECT_EQ(socket.openSockets(), 0) << "A's socket was reopened on the sign-in screen";

  SignInOnDevice(AccountB(), 777);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "B's sign-in ended on " << CurrentScreen();
  Step(60);
  const auto holdingsOfB = Holdings();
  ASSERT_EQ(playerStats->money().value(), 777u);

  // A's answers arrive, and a push on A's old socket.
  for (const auto& [path, count] : expectedHeld) server.StopHolding(path);
  EXPECT_FALSE(socket.PushTo(socketOfA, "popup.simple-show", R"({"header_text":"late","body_text":"for A","button_text":"OK","type":1,"action":0})"))
      << "A's old socket is still open";
  ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 600));
  Step(120);

  EXPECT_EQ(continued, 0) << "a continuation of A's requests ran in B's session";
  for (const auto& state : states)
    EXPECT_TRUE(state->error().empty()) << "a request of A was answered into its caller: " << state->error();
  EXPECT_FALSE(purchase->isSuccess()) << "A's purchase was verified into B's session";
  EXPECT_EQ(playerStats->profile().userId, kAccountB);
  EXPECT_EQ(playerStats->money().value(), 777u) << "A's refund or balance reached B";
  EXPECT_EQ(Holdings(), holdingsOfB) << "A's products, spins or gifts reached B";
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_EQ(Toasts(), 0u) << "A's toast or an error toast of its requests shows for B";
  EXPECT_EQ(Dialogs(), 0u) << "A's popup shows for B";
  // The advert network is set up for B once B's options have come (the adverts' own start).
  EXPECT_TRUE(StepUntil([&] { return platform::AdvertSdk::userId() == std::to_string(kAccountB); }, 600))
      << "the advert network credits " << platform::AdvertSdk::userId();
  const auto requests = server.Requests();
  for (size_t i = requestsBeforeLogout; i < requests.size(); ++i)
    EXPECT_NE(requests[i].Cookie(sandbox::Sandbox::kSessionCookie), sessionOfA) << requests[i].path << " was sent with A's session";
  EXPECT_EQ(room->roomId, 0);

  // B plays: the lobby's Play takes B to the table.
  auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(lobby && lobby->playButtonsPanel() && lobby->playButtonsPanel()->vorlRoomButton());
  lobby->playButtonsPanel()->vorlRoomButton()->Click();
  EXPECT_TRUE(StepUntil([&] { return View() && Model()->isEntered() && room->roomId > 0 && !LoadingVisible(); }, 1500))
      << "B's Play ended on " << CurrentScreen();
}

// A purchase the store has paid and the server has not yet verified when A logs out: its receipt
// stays A's. B's session neither sends it nor shows its coins; A's next sign-in verifies it and A
// gets the coins, once.
TEST_F(SessionEndEndToEndTest, AReceiptLeftByALogoutIsVerifiedForItsOwnAccountAndNeverForTheNext) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << CurrentScreen();
  Vorl::Game& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized(); }, 600)) << "the store never sold";
  const sandbox::PlayerWorld accountA = world.player;
  ASSERT_EQ(playerStats->profile().userId, accountA.userId);
  ASSERT_NE(accountA.userId, 0u);
  const long long coinsOfA = sandbox::Answer::StatusMoney();
  const long long packCoins = payments->coinsBySku[firstSku];
  ASSERT_GT(packCoins, 0);

  // The store takes the payment; the server never answers its verification, and the app waits
  // for it through the logout.
  engine::Scene::FindFirstOfType<Vorl::Network::BackendConnectionSettings>(true)->requestTimeoutSeconds = 120;
  payments->stallNext = 1;
  auto purchase = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(game.mobilePayments->PurchasePack(purchase, firstSku, "test"));
  ASSERT_TRUE(StepUntil([&] { return payments->verifications == 1; }, 600)) << "the receipt never went to the server";

  auto logout = [&] { LogOut(OpenAccountsPage()); };
  auto inLobby = [&] { ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "the sign-in ended on " << CurrentScreen(); };

  logout();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(StepUntil([&] { return purchase->isFailed(); }, 300)) << "the buyer is left waiting";
  EXPECT_EQ(purchase->error(), Vorl::Payments::PaymentStore::kLoggedOutText) << "the buyer learns the purchase is kept";
  // B, an own account too (it logs out in its turn), signs in with its e-mail.
  world.otherAccounts[kLoginOfB] = AccountB();
  world.accountCoins[kLoginOfB] = 777;
  SignInWithEmail(kLoginOfB, kPasswordOfB);
  if (HasFatalFailure()) return;
  inLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return game.mobilePayments->isInitialized(); }, 600)) << "B's store never sold";
  Step(300, 0.25f);
  EXPECT_EQ(playerStats->profile().userId, kAccountB);
  EXPECT_EQ(payments->verifications, 1) << "A's receipt was sent in B's session";
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(playerStats->money().value(), 777u) << "A's purchase reached B";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 777);

  logout();
  if (HasFatalFailure()) return;
  // A signs in again with its e-mail.
  SignInWithEmail(kLoginOfA, kPasswordOfA);
  if (HasFatalFailure()) return;
  inLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 2400)) << "A's receipt was never verified for A";
  EXPECT_EQ(payments->verifications, 2);
  EXPECT_TRUE(StepUntil([&] { return playerStats->money().value() == static_cast<uint64_t>(coinsOfA + packCoins); }, 600))
      << playerStats->money().value();
  Step(300, 0.25f);
  EXPECT_EQ(payments->credits, 1) << "credited once";
  EXPECT_EQ(playerStats->profile().userId, accountA.userId);
}

// What A's session had running or waiting when it logged out, each with an answer or a delivery
// of A's arriving after it: none of it stops anything of B's nor carries into B's session. A's
// world is a master of padawans with the event's competition on; B's options name no padawans.
class HeldAcrossLogoutEndToEndTest : public LogoutEndToEndTest {
 protected:
  void SetUp() override {
    LogoutEndToEndTest::SetUp();
    event = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Box, world.options.serverTime + 7 * 24 * 3600);
    sandbox::InstallEventContestRoutes(server, socket, event);
    mentors = sandbox::MentorsWorld::Default();
    sandbox::InstallMentorsRoutes(server, mentors);
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
    world.options.padawans = {601, 602};
    sandbox::SetOptionsSnapshot(server, Snapshot());
    setenv("VORL_ADS_SDK_KEY", "k3y-0f-the-edition-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-abcd", 1);
    // The first video loads well after A has gone.
    platform::AdvertSdk::behaviour().loadDelaySeconds = 90;
  }
  void TearDown() override {
    LogoutEndToEndTest::TearDown();
    platform::AdvertSdk::ResetForTests();
    unsetenv("VORL_ADS_SDK_KEY");
  }
  nlohmann::ordered_json Snapshot() const {
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutEventContestIntoOptions(snapshot, event);
    return snapshot;
  }
  template <class T>
  T* Shown() const {
    for (auto* m : uiManager->visibleDialogs())
      if (auto* d = dynamic_cast<T*>(m)) return d;
    return nullptr;
  }
  // The server's popup with that header, shown; null while it is not.
  Vorl::UI::Dialogs::UniversalDialog* ShownPopup(const std::string& header) const {
    for (auto* m : uiManager->visibleDialogs())
      if (auto* d = dynamic_cast<Vorl::UI::Dialogs::UniversalDialog*>(m); d && d->parameter().headerText == header) return d;
    return nullptr;
  }
  void PushPopup(const std::string& header) {
    socket.Push("popup.simple-show",
                nlohmann::json{{"header_text", header}, {"body_text", "for " + header}, {"button_text", "OK"}, {"type", 1}, {"action", 0}}.dump());
  }

  sandbox::EventContestWorld event;
  sandbox::MentorsWorld mentors;
  std::shared_ptr<sandbox::OffersWorld> offers;
};

TEST_F(HeldAcrossLogoutEndToEndTest, NothingAHadOnItsWayStopsOrReachesB) {
  // The log folder the report zips.
  engine::SceneObject::Create("Analytics")->MakeComponent<Vorl::LogHandler>();
  server.SetHandler("api/feedback/report", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Envelope({{"success", true}, {"error", ""}});
  });
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << CurrentScreen();
  Vorl::Game& game = initializer->game();
  engine::Scene::FindFirstOfType<Vorl::Network::BackendConnectionSettings>(true)->requestTimeoutSeconds = 120;
  Step(120);
  // What A's start-up showed is closed, as the player would: the rows' dialogs come next. On a
  // busy machine start-up's popups may still be on their way, so they are closed until none is
  // left shown or waiting.
  ASSERT_TRUE(StepUntil([&] {
    uiManager->HideAllDialogs();
    return uiManager->visibleDialogs().empty() && uiManager->queuedDialogs().empty();
  }, 600));
  Step(30);
  uiManager->HideAllDialogs();
  Step(30);

  int videosLoaded = 0;
  struct Row {
    const char* name;
    // Set up in A's session, up to the held answer or the delivery it waits for.
    std::function<void()> inA;
    // Checked once B is in the lobby and every answer of A's has come.
    std::function<void()> inB;
  };
  std::vector<std::string> remindersOfA;
  const Row rows[] = {
      {"a join with a friend",
       [&] {
         Vorl::BottleWithFriendController* friends = game.bottleWithFriendController.get();
         friends->UpdateOnlineFriends("", nullptr);
         ASSERT_TRUE(StepUntil([&] { return !friends->onlineFriendsToPlay().Data().empty(); }, 600)) << "no friend online";
         server.HoldAnswers("api/room/sit_down_to_friend");
         Merovint::Utils::CoroutinesHost::StartCoroutine(friends->JoinFriend(
             friends->onlineFriendsToPlay().Data().front()->userId(), std::make_shared<Merovint::Utils::ProgressState>()));
         ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/room/sit_down_to_friend") == 1; }, 300));
         ASSERT_TRUE(friends->isJoining());
       },
       [&] { EXPECT_FALSE(game.bottleWithFriendController->isJoining()) << "B's every join would wait for A's"; }},
      {"a profile reload a medal asked for",
       [&] {
         server.HoldAnswers("api/me/get");
         const int asked = server.RequestCount("api/me/get");
         socket.Push("medals.updateMedal", R"({"isNeedUpdateProfile":true})");
         ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/me/get") == asked + 1; }, 300));
         ASSERT_TRUE(game.achievementMedalsController->updateService()->isProfileReloading());
       },
       [&] {
         EXPECT_FALSE(game.achievementMedalsController->updateService()->isProfileReloading())
             << "B's medals would never reload its profile";
       }},
      {"a report on its way",
       [&] {
         server.HoldAnswers("api/feedback/report");
         game.reportService->SendReport("a@sandbox.test", nullptr);
         ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/feedback/report") == 1; }, 300));
         ASSERT_TRUE(game.reportService->isSending());
       },
       [&] { EXPECT_FALSE(game.reportService->isSending()) << "B could never send a report"; }},
      {"a fruit roulette round with a bet and a win",
       [&] {
         Vorl::FruitRouletteController& roulette = *game.fruitRouletteController;
         ASSERT_TRUE(roulette.isEnabled());
         socket.Push("fruitRoulette.roundBet", R"({"roundNumber":7,"jackpots":[]})");
         ASSERT_TRUE(StepUntil([&] { return roulette.state().roundNumber == 7; }, 600));
         bool placed = false;
         engine::Preferences::SetInt(Vorl::FruitRouletteController::kDontShowConfirmationKey, 1);
         roulette.SetBet(Vorl::FruitRouletteLocalBet{1, 10, 1}, [&] { placed = true; }, {}, {});
         Vorl::UI::Dialogs::MessageConfirmationToggleDialogView* confirm = nullptr;
         ASSERT_TRUE(StepUntil([&] {
           return (confirm = engine::Scene::FindFirstOfType<Vorl::UI::Dialogs::MessageConfirmationToggleDialogView>(false)) != nullptr;
         }, 300));
         confirm->OnYesPressed();
         ASSERT_TRUE(StepUntil([&] { return placed; }, 600)) << "A's bet was never taken";
         socket.Push("fruitRoulette.roundStart", R"({"winner":1})");
         socket.Push("fruitRoulette.roundWin", R"({"winAmount":150})");
         ASSERT_TRUE(StepUntil([&] { return roulette.state().currentWinAmount == 150; }, 600));
       },
       [&] {
         const Vorl::FruitRouletteState& round = game.fruitRouletteController->state();
         EXPECT_TRUE(round.fruitRouletteBets.empty()) << "A's bets are B's";
         EXPECT_EQ(round.currentWinAmount, 0u) << "A's win is B's";
         EXPECT_EQ(round.currentResultState, Vorl::BetResultState::notInvolved);
         EXPECT_NE(round.roundNumber, 7u) << "A's round goes on for B";
       }},
      {"a refused mentorship and the mentor's statistics",
       [&] {
         Vorl::FreeMentorsController& free = *game.freeMentorsController;
         ASSERT_TRUE(free.isMentorButtonAllowed());
         Merovint::Utils::CoroutinesHost::StartCoroutine(free.LoadStats());
         ASSERT_TRUE(StepUntil([&] { return free.mentorsCurrentData != nullptr; }, 300));
         auto refused = std::make_shared<Merovint::Utils::ProgressState>();
         Merovint::Utils::CoroutinesHost::StartCoroutine(free.RefuseMentorship(refused));
         ASSERT_TRUE(StepUntil([&] { return refused->progress() >= 1.0f || refused->isFailed(); }, 300));
         ASSERT_FALSE(free.isMentorButtonAllowed());
       },
       [&] {
         // B's mentors module may come a little after the lobby; A's refusal would keep it off for good.
         EXPECT_TRUE(StepUntil([&] { return game.freeMentorsController->isMentorButtonAllowed(); }, 600))
             << "A's refusal holds for B";
         EXPECT_EQ(game.freeMentorsController->mentorsCurrentData, nullptr) << "A's statistics show for B";
       }},
      {"the masters' quests of A's padawans",
       [&] {
         const Vorl::DailyTaskContext* quests = game.mastersController->dailyTaskMastersService.dailyTaskContext();
         ASSERT_TRUE(quests && !quests->dailyTasks().empty()) << "A has no padawan quests";
       },
       [&] {
         const Vorl::DailyTaskContext* quests = game.mastersController->dailyTaskMastersService.dailyTaskContext();
         EXPECT_TRUE(!quests || quests->dailyTasks().empty()) << "A's padawan quests are B's";
       }},
      {"A's reminders",
       [&] {
         for (const auto& entry : game.pushNotifications->scheduledNotifications()) remindersOfA.push_back(entry.nativeId);
         ASSERT_FALSE(remindersOfA.empty()) << "A has no reminders";
       },
       [&] {
         for (const auto& entry : game.pushNotifications->scheduledNotifications())
           EXPECT_EQ(std::count(remindersOfA.begin(), remindersOfA.end(), entry.nativeId), 0) << entry.id << " of A fires for B";
       }},
      {"the advert load polling, before the first video",
       [&] {
         ASSERT_TRUE(StepUntil([&] { return game.advertising && game.advertising->isInitialized; }, 600)) << "no adverts";
         game.advertising->onRewardedLoaded += [&] { ++videosLoaded; };
         ASSERT_FALSE(game.advertising->IsRewardedLoaded());
       },
       [&] {
         EXPECT_TRUE(StepUntil([&] { return videosLoaded > 0; }, 600, 0.25f)) << "B never hears its video loaded";
       }},
      {"the dialog queue, awaiting the answer of a dialog's show",
       [&] {
         PushPopup("A's first");
         ASSERT_TRUE(StepUntil([&] { return ShownPopup("A's first") != nullptr; }, 300));
         uiManager->ShowDialog<Vorl::FeatureDialogs::EventContestDialog>(std::string("lobby"));
         Step(2);
         ASSERT_TRUE(std::any_of(uiManager->queuedDialogs().begin(), uiManager->queuedDialogs().end(), [](const auto& q) {
           return dynamic_cast<const Vorl::FeatureDialogs::EventContestDialog*>(q.dialog.get()) != nullptr;
         })) << "the event's dialog waits in the queue";
         server.HoldAnswers("api/eventContest/getTop");
         ShownPopup("A's first")->view()->Hide();
         ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/eventContest/getTop") == 1; }, 600)) << "the queue never showed it";
       },
       [&] {
         EXPECT_EQ(Shown<Vorl::FeatureDialogs::EventContestDialog>(), nullptr) << "A's event dialog shows for B";
         uiManager->HideAllDialogs();
         Step(30);
         PushPopup("B's first");
         ASSERT_TRUE(StepUntil([&] { return ShownPopup("B's first") != nullptr; }, 300));
         PushPopup("B's second");
         Step(10);
         ASSERT_EQ(ShownPopup("B's second"), nullptr) << "the second waits in the queue";
         ShownPopup("B's first")->view()->Hide();
         EXPECT_TRUE(StepUntil([&] { return ShownPopup("B's second") != nullptr; }, 300)) << "the dialog queue stopped with A";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.inA();
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(videosLoaded, 0);

  engine::Button* logout = OpenAccountsPage();
  ASSERT_TRUE(logout);
  LogOut(logout);
  if (HasFatalFailure()) return;
  // A's answers come while nobody is signed in.
  for (const char* path : {"api/eventContest/getTop", "api/room/sit_down_to_friend", "api/me/get", "api/feedback/report"})
    server.StopHolding(path);
  ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 600));
  Step(60);

  // B's options name no padawans.
  world.options.padawans.clear();
  sandbox::SetOptionsSnapshot(server, Snapshot());
  SignInOnDevice(AccountB(), 777);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "B's sign-in ended on " << CurrentScreen();
  Step(120);
  ASSERT_EQ(playerStats->profile().userId, kAccountB);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.inB();
  }
}

}  // namespace
}  // namespace startup_test
