// A purchase through the facade, the platform store stand-in (or the store portal's, in the
// editions built for it) and the sandbox's verification, for each way the store and the server
// can answer: what the buyer's task tells, how many coins the server credits (exactly once), and
// what stays pending on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Folders.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/ServerTime.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/store/PaymentUdp.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using platform::PlatformStore;
using platform::StorePortal;
using Vorl::Payments::PaymentStore;
using Vorl::Payments::PaymentUdp;
namespace fs = std::filesystem;

int PendingFiles() {
  const fs::path folder = fs::path(engine::Folders::persistentDataPath()) / "unreleasedPayments";
  std::error_code ec;
  if (!fs::exists(folder, ec)) return 0;
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder, ec)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

class PurchaseOutcomesTest : public EngineTest {
 public:
  // A fresh world, server and app (the tables run several in one test).
  void Begin() {
    BeginWorld();
    if (!HasFatalFailure()) StartApp();
  }
  // The world, its server and the store, without the app.
  void BeginWorld() {
    engine::Engine::ResetForTests();
    succeeded = 0;
    std::error_code ec;
    fs::remove_all(engine::Folders::persistentDataPath(), ec);
    MakeConfig();
    auto iaps = std::make_shared<Vorl::Config::ProductsIaps>();
    iaps->coinsPacks = std::make_shared<Vorl::Config::Product>();
    iaps->coinsPacks->packs = std::make_shared<std::vector<Vorl::Config::ProductsPack>>();
    config->products = std::make_shared<Vorl::Config::ProductsConfig>(iaps);
    packs = nlohmann::json::array({{{"price", 1.99}, {"count", 100}, {"sku", "coins.100"}},
                                   {{"price", 4.99}, {"count", 300}, {"sku", "coins.300"}}});
    world = std::make_shared<sandbox::PaymentWorld>();
    world->signingKey = paytest::kSigningKey;
    world->coinsBySku = sandbox::CoinsOfPacks(packs);
    server = std::make_unique<sandbox::Sandbox>();
    sandbox::InstallPaymentRoutes(*server, packs, world);
    ASSERT_TRUE(server->Start());
    paytest::UseStore();
  }
  void End() {
    payments.reset();
    paytest::ForgetStore();
    if (server) server->Stop();
    server.reset();
  }
  void TearDown() override {
    End();
    EngineTest::TearDown();
  }

  // The configuration the app starts with; the portal's editions say so in their build settings.
  void MakeConfig() {
    Vorl::Network::ServerTime::Initialize(1'900'000'000);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    if (portal) {
      config->buildConfig = std::make_shared<Vorl::BuildConfig>();
      config->buildConfig->isUdpEnabled = true;
    }
  }

  // The app as it starts: a backend, the player's state and the facade over the store.
  void StartApp() {
    backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server->baseUrl(), 2, &player, userId);
    payments = std::make_unique<Vorl::MobilePayments>();
    payments->SetupDependencies(backend);
    payments->onPurchaseSuccess += [this] { ++succeeded; };
    Vorl::Payments::PurchasingSkus skus;
    skus.skuIds = {"coins.100", "coins.300"};
    skus.skuSuperVipIds = superVipSkus;
    engine::Routines::Start(nullptr, payments->InitializePurchasing(std::move(skus)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return payments->isInitialized(); }, 30));
  }

  // The app goes away (the server answers what it held to nobody) and starts again on the same
  // data folder, store and server.
  void Restart() {
    payments.reset();
    auto settings = PlatformStore::Settings();
    paytest::ForgetStore();
    PlatformStore::Settings() = settings;
    server->StopHolding(VerifyPath());
    Settle(20);
    engine::Engine::ResetForTests();
    MakeConfig();
    StartApp();
  }

  // A purchase whose verification the server holds: the app may go before it hears the answer.
  void BuyUntilVerificationHeld() {
    server->HoldAnswers(VerifyPath());
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    engine::Routines::Start(nullptr, payments->PurchasePack(state, "coins.100", "bank"));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return server->HeldCount(VerifyPath()) == 1; }, 600));
    EXPECT_EQ(PendingFiles(), 1) << "the receipt is on disk before the server sees it";
  }

  // Each row leaves a purchase of "coins.100" behind when the app goes; the next start settles it,
  // credited once.
  struct RestartRow {
    const char* name;
    std::function<void(PurchaseOutcomesTest&)> beforeRestart;
  };
  void ExpectEachSettledAtTheNextStart(const std::vector<RestartRow>& rows) {
    for (const RestartRow& row : rows) {
      SCOPED_TRACE(row.name);
      Begin();
      if (HasFatalFailure()) return;
      row.beforeRestart(*this);
      if (HasFatalFailure()) return;
      Restart();
      SettleUntilNothingPending();
      EXPECT_EQ(Credited(), 100) << "credited once";
      EXPECT_EQ(world->credits, 1);
      EXPECT_EQ(PendingFiles(), 0);
      EXPECT_EQ(Unfinished(), 0) << "the store holds nothing more for the app";
      End();
    }
  }

  // A receipt that cannot be written to its pending file (a file stands where the folder goes, or
  // a folder where the file goes): the buyer is told, nothing is credited and the store keeps the
  // purchase; once the file can be written, the next start settles it once.
  void ExpectAnUnwritableReceiptKeptByTheStore() {
    const fs::path folder = fs::path(engine::Folders::persistentDataPath()) / "unreleasedPayments";
    const struct {
      const char* name;
      fs::path inTheWay;
      bool asFolder;
    } cases[] = {{"no folder can be made", folder, false}, {"the file cannot be written", folder / "1", true}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      BeginWorld();
      fs::create_directories(c.inTheWay.parent_path());
      if (c.asFolder) fs::create_directories(c.inTheWay);
      else ASSERT_TRUE(engine::Folders::WriteFileAtomically(c.inTheWay.string(), "in the way"));
      StartApp();
      EXPECT_EQ(Buy("coins.100")->error(), PaymentStore::kNotSavedText);
      Settle(50);
      EXPECT_EQ(world->verifications, 0) << "nothing unkept goes to the server";
      EXPECT_EQ(Unfinished(), 1) << "the store keeps the purchase";
      ASSERT_NE(payments->currentPayments(), nullptr);
      const auto* pending = static_cast<Vorl::Payments::ReceiptPayments*>(payments->currentPayments())->unreleasedPayments();
      ASSERT_NE(pending, nullptr);
      EXPECT_EQ(pending->GetPaymentCount(), 0) << "no record stays behind without its file";
      fs::remove_all(c.inTheWay);
      Restart();
      SettleUntilNothingPending();
      EXPECT_EQ(Credited(), 100) << "credited once at the next start";
      EXPECT_EQ(Unfinished(), 0);
      End();
    }
  }

  // The kill test's body: a child process buys and is killed while the server holds its
  // verification; the next start here settles the purchase once.
  // Starts this program as the kill test's child, buying "coins.100" as `userId` with `extra`
  // in its environment.
  pid_t SpawnBuyingChild(std::vector<std::string> extra = {}) {
    char self[4096] = {};
    EXPECT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.push_back("VORL_PURCHASE_CHILD_SERVER=" + server->baseUrl());
    environment.push_back("VORL_PURCHASE_CHILD_DATA=" + TestDataRoot());
    environment.push_back("VORL_PURCHASE_CHILD_USER=" + std::to_string(userId));
    if (portal) environment.push_back("VORL_PURCHASE_CHILD_PORTAL=1");
    for (auto& e : extra) environment.push_back(std::move(e));
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=PurchaseKillChild.BuysAndWaitsUntilKilled";
    char* argv[] = {self, filter.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, self, nullptr, nullptr, argv, envp.data()), 0);
    return child;
  }
  static bool Killed(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  }

  void ExpectAKilledAppCreditedOnceAtTheNextStart() {
    BeginWorld();
    world->stallNext = 1;
    const pid_t child = SpawnBuyingChild();
    ASSERT_GT(child, 0);
    const bool reached = engine::Engine::StepUntil([&] { return world->verifications == 1; }, 20000, 1.0f / 60, 5);
    EXPECT_TRUE(Killed(child));
    ASSERT_TRUE(reached) << "the child bought and asked for the verification";
    EXPECT_EQ(PendingFiles(), 1) << "the receipt outlived the process";
    EXPECT_EQ(Unfinished(), 0) << "the store finished it once it was on disk";
    EXPECT_EQ(Credited(), 0);

    StartApp();
    SettleUntilNothingPending();
    EXPECT_EQ(Credited(), 100);
    EXPECT_EQ(world->credits, 1);
    EXPECT_EQ(PendingFiles(), 0);
    EXPECT_EQ(succeeded, 1);
  }

  const char* VerifyPath() const { return portal ? "api/payment/ostrelPortal" : "api/payment/googlePlay"; }
  // Purchases the store (or the portal) still holds for the app.
  int Unfinished() const { return PlatformStore::UnfinishedCount() + StorePortal::UnconsumedCount(); }

  // Buys and steps until the buyer's task has ended.
  Merovint::Utils::ProgressStatePtr Buy(const std::string& sku) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    ended = false;
    engine::Routines::Start(nullptr, [](Vorl::MobilePayments& p, Merovint::Utils::ProgressStatePtr s, std::string sku,
                                        bool& done) -> engine::Routine {
      co_await p.PurchasePack(s, sku, "bank");
      done = true;
    }(*payments, state, sku, ended));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return ended; }, 4000, 1.0f / 20)) << "the buyer is never left waiting";
    return state;
  }
  long long Credited() const { return sandbox::Answer::StatusMoney() - sandbox::Answer::kStartMoney; }
  void Settle(int frames = 400) { Step(frames, 1.0f / 10); }
  // Steps (letting the network answer) until nothing is pending or the time is up, then a little more.
  void SettleUntilNothingPending(int wanted = 0, int unfinished = 0) {
    engine::Engine::StepUntil([&] { return PendingFiles() == wanted && Unfinished() == unfinished; }, 2000, 1.0f / 10);
    Settle(50);
  }

  Vorl::GameConfig* config = nullptr;
  Vorl::PlayerStats* player = nullptr;
  Vorl::Network::BackendConnection* backend = nullptr;
  std::unique_ptr<Vorl::MobilePayments> payments;
  std::unique_ptr<sandbox::Sandbox> server;
  std::shared_ptr<sandbox::PaymentWorld> world;
  nlohmann::json packs;
  int succeeded = 0;
  bool ended = false;
  bool portal = false;
  // The account the app signs in as (and the server's session serves).
  uint64_t userId = paytest::kSignedInUserId;
  std::vector<std::string> superVipSkus;
};

// The same purchases through the store portal.
class PortalPurchasesTest : public PurchaseOutcomesTest {
 public:
  PortalPurchasesTest() { portal = true; }
};

TEST_F(PurchaseOutcomesTest, EachStoreAndServerAnswerEndsThePurchaseAsItHappenedAndCreditsOnce) {
  struct Row {
    const char* name;
    std::function<void(PurchaseOutcomesTest&)> arrange;
    bool succeeds;
    std::string error;  // of a failed buyer's task
    long long creditedAtEnd;
    int pendingFilesAtEnd;
  };
  const std::vector<Row> rows = {
      {"completed and verified", [](auto&) {}, true, "", 100, 0},
      {"cancelled by the player", [](auto&) { PlatformStore::Script().next = {PlatformStore::Outcome::Cancel}; }, false,
       "UserCancelled", 0, 0},
      {"declined by the bank", [](auto&) { PlatformStore::Script().next = {PlatformStore::Outcome::Fail}; }, false,
       "PaymentDeclined", 0, 0},
      {"a server error, then a retry accepts it", [](auto& t) { t.world->serverErrors = 1; }, true, "", 100, 0},
      {"credited but the answer lost: the retry hears Duplicate", [](auto& t) { t.world->dropAfterCredit = 1; }, true, "",
       100, 0},
      {"refused as invalid: kept pending, never credited",
       [](auto& t) { t.world->signingKey = "another-key"; }, false, PaymentStore::kVerifyingText, 0, 1},
      {"a product the store does not sell", [](auto&) {}, false, PaymentStore::kUnavailableText, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Begin();
    if (HasFatalFailure()) return;
    row.arrange(*this);
    const std::string sku = std::string(row.name) == "a product the store does not sell" ? "coins.unknown" : "coins.100";
    auto state = Buy(sku);
    EXPECT_EQ(state->isSuccess(), row.succeeds) << state->error();
    if (!row.succeeds) {
      EXPECT_EQ(state->error(), row.error);
    }
    SettleUntilNothingPending(row.pendingFilesAtEnd);
    EXPECT_EQ(Credited(), row.creditedAtEnd);
    if (row.creditedAtEnd > 0) {
      EXPECT_EQ(player->money().value(), static_cast<uint64_t>(sandbox::Answer::StatusMoney()))
          << "the balance shown is the server's";
    }
    EXPECT_EQ(PendingFiles(), row.pendingFilesAtEnd);
    EXPECT_EQ(PlatformStore::UnfinishedCount(), 0) << "the store finishes what the app has kept";
    EXPECT_EQ(succeeded, row.creditedAtEnd > 0 ? 1 : 0);
    End();
  }
}

// A receipt the server refuses is asked about again at once, so the player hears within seconds
// that the purchase cannot go through; a server that does not answer is asked later and later.
// The coin packs a finished sale reloads may come after the app's payments went (a logout, a
// restart): they reach the configuration, and nobody is told through the gone facade.
TEST_F(PurchaseOutcomesTest, CoinPacksThatComeAfterThePaymentsWentTellNobody) {
  Begin();
  if (HasFatalFailure()) return;
  Settle();
  int told = 0;
  payments->packsUpdated += [&] { ++told; };
  server->HoldAnswers("api/payment/get_coin_packs");
  engine::Routines::Start(nullptr, payments->RefreshCoinPacks());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server->HeldCount("api/payment/get_coin_packs") == 1; }, 600));
  auto& packs = config->products->productsIaps->coinsPacks->packs;
  const auto before = packs;
  payments.reset();
  server->StopHolding("api/payment/get_coin_packs");
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return packs != before; }, 600, 1.0f / 10)) << "the packs reach the configuration";
  EXPECT_EQ(told, 0);
  EXPECT_EQ(server->RequestCount("api/payment/get_coin_packs"), 1);
  End();
}

TEST_F(PurchaseOutcomesTest, ARefusedReceiptIsRetriedAtOnceAndAnUnansweredOneLaterAndLater) {
  const struct {
    const char* name;
    std::function<void(PurchaseOutcomesTest&)> arrange;
    int fewest, most;  // verifications in the first ten seconds
  } rows[] = {
      // Every attempt up to the long wait, the one after which the player is told.
      {"refused as invalid", [](auto& t) { t.world->signingKey = "another-key"; },
       Vorl::Payments::ReceiptPayments::maxAttemps + 1, Vorl::Payments::ReceiptPayments::maxAttemps + 1},
      {"the server errs", [](auto& t) { t.world->serverErrors = 1000; }, 2, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Begin();
    if (HasFatalFailure()) return;
    row.arrange(*this);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    engine::Routines::Start(nullptr, payments->PurchasePack(state, "coins.100", "bank"));
    engine::Engine::StepUntil([] { return false; }, 200, 1.0f / 20, 5);
    EXPECT_GE(world->verifications, row.fewest);
    EXPECT_LE(world->verifications, row.most);
    EXPECT_EQ(Credited(), 0);
    End();
  }
}

TEST_F(PurchaseOutcomesTest, ASlowServerIsAwaitedAndASecondPurchaseMeanwhileIsRefused) {
  Begin();
  server->HoldAnswers("api/payment/googlePlay");
  auto first = std::make_shared<Merovint::Utils::ProgressState>();
  bool firstEnded = false;
  engine::Routines::Start(nullptr, [](Vorl::MobilePayments& p, Merovint::Utils::ProgressStatePtr s, bool& done) -> engine::Routine {
    co_await p.PurchasePack(s, "coins.300", "bank");
    done = true;
  }(*payments, first, firstEnded));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server->HeldCount("api/payment/googlePlay") == 1; }, 600));
  EXPECT_EQ(PendingFiles(), 1) << "the receipt is on disk before the server sees it";
  auto second = Buy("coins.100");
  EXPECT_EQ(second->error(), PaymentStore::kBusyText);
  EXPECT_FALSE(firstEnded);
  server->StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return firstEnded; }, 600));
  EXPECT_TRUE(first->isSuccess()) << first->error();
  EXPECT_EQ(Credited(), 300);
  EXPECT_EQ(PendingFiles(), 0);
}

TEST_F(PurchaseOutcomesTest, APurchaseThatOutlivesTheAppIsVerifiedAtTheNextStart) {
  ExpectEachSettledAtTheNextStart({
      // The app goes while the server has not answered: the pending file carries the purchase.
      {"closed during the verification", [](auto& t) { t.BuyUntilVerificationHeld(); }},
      // Paid while the app was closed (a payment the bank approved later): the store delivers it.
      {"paid while the app was closed", [](auto&) { PlatformStore::CompleteOutsideApp("coins.100"); }},
      // A payment the store held back completes after the app went.
      {"a deferred payment completes later",
       [](auto& t) {
         PlatformStore::Script().next = {PlatformStore::Outcome::Deferred};
         auto state = t.Buy("coins.100");
         EXPECT_EQ(state->error(), PaymentStore::kDeferredText);
         t.payments.reset();
         PlatformStore::CompleteDeferredPurchases();
       }},
  });
}

TEST_F(PurchaseOutcomesTest, AReceiptThatCannotBeWrittenStaysTheStoresUntilItCanBe) { ExpectAnUnwritableReceiptKeptByTheStore(); }

// The app killed (a real process, SIGKILL) after the store completed the payment and while the
// server had not answered its verification: the next start verifies the purchase from its
// pending file, and the server credits it once.
TEST_F(PurchaseOutcomesTest, AnAppKilledBeforeTheVerificationIsCreditedOnceAtTheNextStart) {
  ExpectAKilledAppCreditedOnceAtTheNextStart();
}

// A's app (a real process) buys, the store holds the payment back, and the app is killed; the
// payment completes while no app runs, and the next start is B's. The store delivers it to B's
// session, which keeps it on disk for A and sends nothing; A's next start has it verified, and
// only A's balance grows.
TEST_F(PurchaseOutcomesTest, ADeferredPaymentOfAKilledAppIsCreditedToItsBuyerAndNeverToTheNextAccount) {
  constexpr uint64_t kAccountA = 5001;
  constexpr uint64_t kAccountB = 5002;
  BeginWorld();
  if (HasFatalFailure()) return;
  world->signedInAccount = [this] { return userId; };
  userId = kAccountA;
  const pid_t child = SpawnBuyingChild({"VORL_PURCHASE_CHILD_DEFERRED=1"});
  ASSERT_GT(child, 0);
  const bool deferred = engine::Engine::StepUntil([&] { return PlatformStore::UnfinishedCount() == 1; }, 20000, 1.0f / 60, 5);
  EXPECT_TRUE(Killed(child));
  ASSERT_TRUE(deferred) << "the child's payment never reached the store";
  EXPECT_EQ(PendingFiles(), 0);
  PlatformStore::CompleteDeferredPurchases();

  userId = kAccountB;
  StartApp();
  if (HasFatalFailure()) return;
  Settle();
  EXPECT_EQ(world->verifications, 0) << "A's purchase was sent in B's session";
  EXPECT_EQ(PendingFiles(), 1) << "kept on disk for A";
  EXPECT_EQ(Unfinished(), 0) << "the store may finish it once it is on disk";
  // B's next status: the balance B's app shows.
  engine::Routines::Start(nullptr, Vorl::Payments::ReceiptPayments::ReloadCoinPacks(backend, nullptr, {}, false));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return player->money().value() != 0; }, 600, 1.0f / 10));
  EXPECT_EQ(player->money().value(), static_cast<uint64_t>(sandbox::Answer::kStartMoney)) << "A's coins reached B";

  userId = kAccountA;
  Restart();
  SettleUntilNothingPending();
  EXPECT_EQ(world->credits, 1);
  EXPECT_EQ(Credited(), 100);
  EXPECT_EQ(player->money().value(), static_cast<uint64_t>(sandbox::Answer::kStartMoney + 100)) << "A's app shows its coins";
  EXPECT_EQ(world->refusedForAnotherAccount, 0);
}

TEST_F(PortalPurchasesTest, EachPortalAndServerAnswerEndsThePurchaseAsItHappenedAndCreditsOnce) {
  struct Row {
    const char* name;
    std::function<void(PurchaseOutcomesTest&)> arrange;
    std::string sku;
    bool succeeds;
    std::string error;  // of a failed buyer's task
    long long creditedAtEnd;
    int pendingFilesAtEnd;
    // Purchases the portal still holds: a pending payment, or one whose consumption failed.
    int unconsumedAtEnd;
  };
  using Outcome = StorePortal::Outcome;
  const std::vector<Row> rows = {
      {"completed, consumed and verified", [](auto&) {}, "coins.100", true, "", 100, 0, 0},
      {"cancelled by the player", [](auto&) { StorePortal::Script().next = {Outcome::Cancel}; }, "coins.100", false,
       "The player cancelled the payment", 0, 0, 0},
      {"declined by the bank", [](auto&) { StorePortal::Script().next = {Outcome::Fail}; }, "coins.100", false,
       "The payment was declined", 0, 0, 0},
      {"a payment the portal holds back", [](auto&) { StorePortal::Script().next = {Outcome::Pending}; }, "coins.100", false,
       PaymentUdp::kDeferredText, 0, 0, 1},
      {"a server error, then a retry accepts it", [](auto& t) { t.world->serverErrors = 1; }, "coins.100", true, "", 100, 0, 0},
      {"credited but the answer lost: the retry hears Duplicate", [](auto& t) { t.world->dropAfterCredit = 1; }, "coins.100",
       true, "", 100, 0, 0},
      {"refused as invalid: kept pending, never credited", [](auto& t) { t.world->signingKey = "another-key"; }, "coins.100",
       false, PaymentUdp::kVerifyingText, 0, 1, 0},
      {"the consumption fails: verified all the same", [](auto&) { StorePortal::Script().consumeFailures = 1; }, "coins.100",
       true, "", 100, 0, 1},
      {"a product the portal does not sell", [](auto&) {}, "coins.unknown", false, "The product is not sold", 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Begin();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(dynamic_cast<PaymentUdp*>(payments->currentPayments())) << "the portal's editions buy through it";
    row.arrange(*this);
    auto state = Buy(row.sku);
    EXPECT_EQ(state->isSuccess(), row.succeeds) << state->error();
    if (!row.succeeds) {
      EXPECT_EQ(state->error(), row.error);
    }
    SettleUntilNothingPending(row.pendingFilesAtEnd, row.unconsumedAtEnd);
    EXPECT_EQ(Credited(), row.creditedAtEnd);
    if (row.creditedAtEnd > 0) {
      EXPECT_EQ(player->money().value(), static_cast<uint64_t>(sandbox::Answer::StatusMoney()))
          << "the balance shown is the server's";
    }
    EXPECT_EQ(PendingFiles(), row.pendingFilesAtEnd);
    EXPECT_EQ(StorePortal::UnconsumedCount(), row.unconsumedAtEnd);
    EXPECT_EQ(succeeded, row.creditedAtEnd > 0 ? 1 : 0) << "the facade hears of a verified purchase once";
    End();
  }
}

TEST_F(PortalPurchasesTest, APurchaseThatOutlivesTheAppIsVerifiedAtTheNextStart) {
  ExpectEachSettledAtTheNextStart({
      {"closed during the verification", [](auto& t) { t.BuyUntilVerificationHeld(); }},
      // The portal still holds the purchase, and the app went before the server answered.
      {"the consumption failed and the app went",
       [](auto& t) {
         StorePortal::Script().consumeFailures = 1;
         t.BuyUntilVerificationHeld();
       }},
      {"a pending payment confirmed after the app went",
       [](auto& t) {
         StorePortal::Script().next = {StorePortal::Outcome::Pending};
         EXPECT_EQ(t.Buy("coins.100")->error(), PaymentUdp::kDeferredText);
         t.payments.reset();
         StorePortal::ConfirmPendingPurchases();
       }},
  });
}

TEST_F(PortalPurchasesTest, AReceiptThatCannotBeWrittenStaysUnconsumedUntilItCanBe) { ExpectAnUnwritableReceiptKeptByTheStore(); }

TEST_F(PortalPurchasesTest, AnAppKilledBeforeTheVerificationIsCreditedOnceAtTheNextStart) {
  ExpectAKilledAppCreditedOnceAtTheNextStart();
}

TEST_F(PortalPurchasesTest, ASubscriptionIsVerifiedUnconsumedAndTheNextStartSettlesItOnce) {
  superVipSkus = {"vip.week"};
  BeginWorld();
  world->subscriptionSkus.insert("vip.week");
  StartApp();
  auto state = Buy("vip.week");
  EXPECT_TRUE(state->isSuccess()) << state->error();
  SettleUntilNothingPending(0, 1);
  EXPECT_EQ(world->credits, 1);
  EXPECT_EQ(StorePortal::UnconsumedCount(), 1) << "a subscription is not consumed";

  // The next inventory lists it: consumed, and the server knows it already.
  Restart();
  SettleUntilNothingPending();
  EXPECT_EQ(StorePortal::UnconsumedCount(), 0);
  EXPECT_EQ(world->verifications, 2);
  EXPECT_EQ(world->credits, 1) << "credited once";
  EXPECT_EQ(PendingFiles(), 0);
}

TEST_F(PortalPurchasesTest, AProductBoughtAgainBeforeItsEarlierPurchaseWasConsumedSettlesTheEarlierOne) {
  Begin();
  StorePortal::Script().consumeFailures = 1;
  EXPECT_TRUE(Buy("coins.100")->isSuccess());
  SettleUntilNothingPending(0, 1);
  ASSERT_EQ(StorePortal::UnconsumedCount(), 1);

  auto again = Buy("coins.100");
  EXPECT_EQ(again->error(), PaymentUdp::kRepeatedText) << "the buyer is told, not left waiting";
  SettleUntilNothingPending();
  EXPECT_EQ(StorePortal::UnconsumedCount(), 0) << "the earlier purchase is consumed now";
  EXPECT_EQ(Credited(), 100) << "and credited once";
  EXPECT_EQ(PendingFiles(), 0);
  EXPECT_TRUE(Buy("coins.100")->isSuccess()) << "the product sells again";
}

}  // namespace

// The process the kill test starts and kills: it buys a pack against the test's server and data
// folder and then runs until it is killed.
TEST(PurchaseKillChild, BuysAndWaitsUntilKilled) {
  const char* server = std::getenv("VORL_PURCHASE_CHILD_SERVER");
  const char* data = std::getenv("VORL_PURCHASE_CHILD_DATA");
  if (!server || !data) GTEST_SKIP() << "started by the kill test only";
  engine::Folders::SetRoot(data);
  Vorl::Network::ServerTime::Initialize(1'900'000'000);
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  // The portal's editions buy through the portal.
  if (std::getenv("VORL_PURCHASE_CHILD_PORTAL")) {
    config->buildConfig = std::make_shared<Vorl::BuildConfig>();
    config->buildConfig->isUdpEnabled = true;
  }
  paytest::UseStore();
  if (std::getenv("VORL_PURCHASE_CHILD_DEFERRED")) PlatformStore::Script().next = {PlatformStore::Outcome::Deferred};
  const char* user = std::getenv("VORL_PURCHASE_CHILD_USER");
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server, 600, nullptr,
                                       user ? std::strtoull(user, nullptr, 10) : paytest::kSignedInUserId);
  Vorl::MobilePayments payments;
  payments.SetupDependencies(backend);
  ASSERT_TRUE(paytest::InitializeStore(payments, {"coins.100", "coins.300"}));
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  engine::Routines::Start(nullptr, payments.PurchasePack(state, "coins.100", "bank"));
  engine::Engine::StepUntil([] { return false; }, 1 << 30, 1.0f / 60, 5);
}

}  // namespace vorltest
