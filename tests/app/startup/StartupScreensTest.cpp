// Start-up's faults with the app's own screens and dialogs, as the player sees them: the screen
// start-up ends on and the dialogs over it. Stepped clock, real sockets.
#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "platform/SocialSdk.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/UiTypes.h"
#include "core/reactive/CoroutinesHost.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "engine/loop/RoutineLife.h"
#include "engine/device/Folders.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/store/UnreleasedPayments.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {
namespace {

class StartupScreensTest : public StartupTest {
 protected:
  int Sessions() const { return server.RequestCount("api/session"); }

  // The options' coin packs, which the sandbox credits and the store stand-in sells.
  struct CoinPackSale {
    std::shared_ptr<sandbox::PaymentWorld> payments;
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    std::string firstSku;
  };
  CoinPackSale SellCoinPacks() {
    const nlohmann::json packs = nlohmann::json::parse(sandbox::MakeOptionsSnapshot()["products"]["coins"]["packs"].dump());
    CoinPackSale sale;
    sale.payments = std::make_shared<sandbox::PaymentWorld>();
    sale.payments->signingKey = paytest::kSigningKey;
    sale.payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sale.payments->signedInAccount = [this] { return world.player.userId; };
    sandbox::InstallPaymentRoutes(server, packs, sale.payments);
    for (const auto& pack : packs) sale.catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), pack.value("sku", ""), ""});
    sale.firstSku = packs.at(0).value("sku", "");
    return sale;
  }
  // A maintenance break and a lost connection, each with the screen start-up waits on.
  struct BreakOff {
    const char* name;
    std::function<void()> start;
    const char* waitingScreen;
  };
  std::vector<BreakOff> BreakOffs() {
    return {{"maintenance", [this] { backend->onMaintenance.Invoke(2); }, "MaintenanceScreen"},
            {"lost connection", [this] { backend->onConnectionLost.Invoke(); }, "WaitingConnectionScreen"}};
  }
};

TEST_F(StartupScreensTest, RetryOnTheBackendErrorDialogReachesTheLobbyWithOneAttempt) {
  world.faults.dropSession = true;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("BackendConnectionErrorDialog"); }, 4000, 0.25f));
  world.faults.dropSession = false;
  // The player presses the dialog's retry while the endless retries still run behind it.
  auto* dialog = Dialog<Vorl::UI::Dialogs::BackendConnectionErrorDialog>();
  ASSERT_TRUE(dialog);
  dialog->RetryConnection();
  int mostOpen = 0;
  ASSERT_TRUE(StepUntil([&] {
    mostOpen = std::max(mostOpen, socket.openSockets());
    return CurrentScreen() == "LobbyScreen" && !LoadingVisible();
  }, 4000, 0.1f)) << "current " << CurrentScreen();
  // The attempts that lost the race end quietly: nothing opens over the lobby.
  Step(200, 0.1f);
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_FALSE(DialogShown("BackendConnectionErrorDialog"));
  EXPECT_LE(mostOpen, 1);
  EXPECT_EQ(socket.openSockets(), 1);
}

TEST_F(StartupScreensTest, MaintenanceAtStartUpStaysOnItsCountdown) {
  world.faults.maintenanceSeconds = 300;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "MaintenanceScreen"; }, 2400, 0.05f));
  Step(400, 0.05f);
  EXPECT_EQ(CurrentScreen(), "MaintenanceScreen") << "no failed step opens another screen over it";
  EXPECT_FALSE(LoadingVisible());
}

TEST_F(StartupScreensTest, AForcedUpdateStaysOverWhateverStartUpReached) {
  world.faults.newVersionPopup = true;
  world.faults.newVersionCanClose = false;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("VersionUpdateDialog"); }, 2400, 0.05f));
  Step(400, 0.05f);
  EXPECT_TRUE(DialogShown("VersionUpdateDialog"));
  EXPECT_NE(CurrentScreen(), "AuthorizationScreen") << "the sign-in screen does not open behind a forced update";
}

TEST_F(StartupScreensTest, LogoutWithAProviderSignsIntoThatProvider) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  const int signIns = platform::GoogleSignIn::signInCalls();
  const uint64_t session = backend->sessionGeneration();
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  // Started as the app starts it: app-wide, since it ends the session it runs in.
  engine::StartAppWide([&] { return engine::Routines::Start(nullptr, initializer->Logout(state, Vorl::SocnetType::Google)); });
  ASSERT_TRUE(StepUntil([&] { return platform::GoogleSignIn::signInCalls() > signIns; }, 900))
      << "current " << CurrentScreen();
  EXPECT_EQ(CurrentScreen(), "AuthorizationScreen");
  EXPECT_EQ(backend->sessionGeneration(), session + 1) << "the last account's answers are dropped";
  platform::GoogleSignIn::JoinWorkerForTests();
}

TEST_F(StartupScreensTest, AFailedUserLoadShowsTheErrorDialogAndItsRetryLoadsAgain) {
  // A player the backend knows waits for the real record (a new one starts from the template).
  world.returningPlayer = true;
  world.player.failing.push_back("api/me/get");
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("BackendConnectionErrorDialog"); }, 2400, 0.05f))
      << "current " << CurrentScreen();
  EXPECT_NE(CurrentScreen(), "AuthorizationScreen");
  world.player.failing.clear();
  auto* dialog = Dialog<Vorl::UI::Dialogs::BackendConnectionErrorDialog>();
  ASSERT_TRUE(dialog);
  dialog->RetryConnection();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 2400, 0.05f))
      << "current " << CurrentScreen();
  EXPECT_EQ(socket.openSockets(), 1) << "one session after the retry";
}

TEST_F(StartupScreensTest, TheWaitingScreenAfterALostConnectionTriesUntilAnAttemptSucceeds) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  // The connection comes back, but the user record fails twice before it loads.
  world.player.failing.push_back("api/me/get");
  backend->onConnectionLost.Invoke();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "WaitingConnectionScreen"; }, 300));
  const int gets = server.RequestCount("api/me/get");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/me/get") >= gets + 2; }, 3000, 0.1f));
  world.player.failing.clear();
  EXPECT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen"; }, 3000, 0.1f)) << "current " << CurrentScreen();
}

// Start-up after a maintenance break or a lost connection sets the store up again without a
// logout: the store set up before lets go first, so the new set-up sells and the server credits.
TEST_F(StartupScreensTest, APurchaseWorksAfterAMaintenanceBreakOrALostConnection) {
  const CoinPackSale sale = SellCoinPacks();
  const auto& payments = sale.payments;
  const std::string& sku = sale.firstSku;
  for (const BreakOff& c : BreakOffs()) {
    SCOPED_TRACE(c.name);
    ForgetStoredState();
    paytest::UseStore(sale.catalog);
    StartApp();
    auto& payment = *initializer->game().mobilePayments;
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && payment.isInitialized(); }, 1200));
    c.start();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == c.waitingScreen; }, 300)) << "current " << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 3000, 0.05f))
        << "current " << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return payment.isInitialized(); }, 600)) << "the store set up again never initialised";
    const int credits = payments->credits;
    auto bought = std::make_shared<Merovint::Utils::ProgressState>();
    auto buying = Merovint::Utils::CoroutinesHost::StartCoroutine(payment.PurchasePack(bought, sku, "test"));
    ASSERT_TRUE(StepUntil([&] { return !buying.IsRunning(); }, 900)) << "the purchase never ended";
    EXPECT_TRUE(bought->isSuccess()) << bought->error();
    EXPECT_EQ(payments->credits, credits + 1) << "the server never credited the pack";
    StopApp();
  }
  paytest::ForgetStore();
}

// A buyer whose payment the server is verifying when a maintenance break or a lost connection
// sets purchases up again is told the payment is being confirmed, not that it waits for a next
// sign-in: the new set-up verifies it at once, and the lobby shows the server's coins, credited once.
TEST_F(StartupScreensTest, ABuyerWaitingThroughAMaintenanceBreakOrALostConnectionHearsItsPaymentIsBeingConfirmed) {
  const CoinPackSale sale = SellCoinPacks();
  const auto& payments = sale.payments;
  const std::string& sku = sale.firstSku;
  const char* verify = "api/payment/googlePlay";
  for (const BreakOff& c : BreakOffs()) {
    SCOPED_TRACE(c.name);
    ForgetStoredState();
    std::filesystem::remove(engine::Folders::persistentDataPath() + "/storeTransactions.json");
    std::filesystem::remove_all(Vorl::Payments::UnreleasedPayments::FolderPath());
    paytest::UseStore(sale.catalog);
    sandbox::Answer::SetStatusMoney(sandbox::Answer::kStartMoney);
    StartApp();
    auto& payment = *initializer->game().mobilePayments;
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && payment.isInitialized(); }, 1200));
    const int credits = payments->credits;
    server.HoldAnswers(verify);
    auto bought = std::make_shared<Merovint::Utils::ProgressState>();
    Merovint::Utils::CoroutinesHost::StartCoroutine(payment.PurchasePack(bought, sku, "test"));
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount(verify) == 1; }, 600)) << "the receipt never went to the server";
    c.start();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == c.waitingScreen; }, 300)) << "current " << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 3000, 0.05f))
        << "current " << CurrentScreen();
    EXPECT_TRUE(StepUntil([&] { return bought->isFailed(); }, 600)) << "the buyer is left waiting";
    EXPECT_EQ(bought->error(), Vorl::Payments::PaymentStore::kConfirmingText);
    // The server's answer to the first verification reaches a back-end that is gone.
    server.StopHolding(verify);
    ASSERT_TRUE(StepUntil([&] { return payment.isInitialized(); }, 600)) << "the store set up again never initialised";
    const auto nothingKept = [] {
      std::error_code ec;
      return std::filesystem::is_empty(Vorl::Payments::UnreleasedPayments::FolderPath(), ec) || ec;
    };
    EXPECT_TRUE(StepUntil([&] { return payments->verifications >= 2 && nothingKept(); }, 1200, 0.05f))
        << "the new set-up never settled the kept receipt";
    EXPECT_EQ(payments->credits, credits + 1) << "credited once";
    auto* lobby = dynamic_cast<Vorl::UI::LobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby && lobby->coinsText());
    const std::string expected = std::to_string(sandbox::Answer::StatusMoney());
    EXPECT_TRUE(StepUntil([&] {
      std::string shown = lobby->coinsText()->text();
      std::erase_if(shown, [](char ch) { return ch < '0' || ch > '9'; });
      return shown == expected;
    }, 600)) << "the lobby shows the server's coins: " << lobby->coinsText()->text();
    EXPECT_GT(sandbox::Answer::StatusMoney(), sandbox::Answer::kStartMoney);
    StopApp();
  }
  paytest::ForgetStore();
}

}  // namespace
}  // namespace startup_test
