// The landing page: offered by its status or by the store's currency, the store's currency
// reported once it differs from the server's, and what the web shop brought shown in the grant
// dialog: the configured items at start-up as they are, the server's answer on return to be
// collected.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "net/records/NiceOfferRecords.h"
#include "dialogs/progress/LandingPageReceiveItemsDialog.h"
#include "net/backend/BackendConnection.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::BankConfig;
using Vorl::FeatureDialogs::LandingPageReceiveItemsDialog;

// A local Sandbox server stands in for the backend: it records the reported currencies and answers
// the item query with itemsAnswer, or with an error while failItems is set. The landing page
// controller gets a connected backend and the game's MobilePayments, and its effects are read from
// currencies or from the dialogs collected in released. Requests complete over engine steps, so
// the tests step until a result arrives, or for a fixed number of steps where none is expected.
class LandingPagePurchasesTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    server = std::make_unique<sandbox::Sandbox>();
    server->SetHandler("api/bank/updateCurrency", [this](const sandbox::ReceivedRequest& r) {
      currencies.push_back(nlohmann::json::parse(r.body).value("currency", "<none>"));
      return sandbox::Answer::Envelope(nlohmann::json::object());
    });
    server->SetHandler("api/shop/getLandingPageItems", [this](const sandbox::ReceivedRequest&) {
      // The flag is read when the request arrives, not when the query is started, so a test has to
      // step before it changes the flag again.
      if (failItems) return sandbox::Answer::Error(500, 0, "down");
      return sandbox::Answer::Envelope(nlohmann::json{{"prizes", itemsAnswer}});
    });
    ASSERT_TRUE(server->Start());
    // The address is taken only after Start has succeeded.
    backend = paytest::MakeBackend(engine::SceneObject::Create("Net"), server->baseUrl());
    backend->SetCurrentState(Vorl::Network::BackendConnection::State::Connected);
    landing.backendConnection = backend;
    landing.mobilePayments = game->mobilePayments.get();
    paytest::UseStore();
    game->mobilePayments->SetupDependencies(backend);
  }
  void TearDown() override {
    game->mobilePayments->Reset();
    paytest::ForgetStore();
    configtest::ResetModules();
    // The handlers write to fixture fields that are destroyed before server, which is declared
    // first. Stopping it here ends the requests while those fields still exist.
    server->Stop();
    VorlUITest::TearDown();
  }
  // Puts a new bank record in place of the current one, so a test can call it again to change the
  // configuration midway.
  std::shared_ptr<BankConfig> Bank(const std::string& json) {
    return configtest::SetModule(std::make_shared<BankConfig>(configtest::Read<BankConfig>(json)));
  }

  std::unique_ptr<sandbox::Sandbox> server;
  Vorl::Network::BackendConnection* backend = nullptr;
  Vorl::LandingPageController landing;
  std::vector<std::string> currencies;
  // The extra pair of braces makes products an array with one object in it. The handler wraps this
  // value under "prizes".
  nlohmann::json itemsAnswer = nlohmann::json{{"products", {{{"id", 16}, {"count", 30}}}}};
  bool failItems = false;
};

TEST_F(LandingPagePurchasesTest, OfferedByStatusOrByTheStoresCurrencyWhichIsReportedOnceItDiffers) {
  Bank(R"({"landingPage":{"status":2,"currencyList":["USD","EUR"]},"paymentCurrency":"USD"})");
  EXPECT_FALSE(landing.IsLandingPageEnabled()) << "the store is not ready yet";
  landing.Initialize();
  // The second call is deliberate: it must not lead to a second report of the same currency.
  landing.Initialize();
  ASSERT_TRUE(paytest::InitializeStore(*game->mobilePayments, {"coins.100"}));
  EXPECT_TRUE(landing.IsLandingPageEnabled()) << "EUR is listed";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !currencies.empty(); }, 300));
  // The first report has already arrived; these further steps give a duplicate time to show up
  // before the list is compared.
  Step(30);
  EXPECT_EQ(currencies, (std::vector<std::string>{"EUR"})) << "one report however often the options loaded";

  // The store's currency is EUR here. Status 2 goes by the list, where an empty list or a
  // lower-case "eur" does not match; status 1 enables the page without a list, and status 0 or an
  // empty record leaves it off.
  const struct {
    const char* record;
    bool enabled;
  } cases[] = {{R"({"landingPage":{"status":2,"currencyList":[]}})", false},
               {R"({"landingPage":{"status":2,"currencyList":["eur"]}})", false},
               {R"({"landingPage":{"status":1}})", true},
               {R"({"landingPage":{"status":0}})", false},
               {R"({})", false}};
  for (const auto& c : cases) {
    Bank(c.record);
    EXPECT_EQ(landing.IsLandingPageEnabled(), c.enabled) << c.record;
  }
  // The server already holds the store's currency: nothing is sent.
  currencies.clear();
  Bank(R"({"paymentCurrency":"EUR"})");
  landing.Initialize();
  Step(30);
  EXPECT_TRUE(currencies.empty());
}

TEST_F(LandingPagePurchasesTest, StartUpShowsTheCreditedItemsAndAReturnShowsTheServersToCollect) {
  Bank(R"({"purchasedItems":{"prizes":{"products":[{"id":1,"count":500}]}}})");
  // True means start-up: the items come from the bank record. Its 500 differs from the server's
  // 30, so the two sources cannot be confused.
  landing.CheckLandingPagePurchases(true);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !released.empty(); }, 60));
  ASSERT_EQ(Released(0), "LandingPageReceiveItemsDialog");
  auto* startup = ParameterAt<LandingPageReceiveItemsDialog::OpenParameters>(0);
  ASSERT_TRUE(startup);
  EXPECT_FALSE(startup->needCollectLocal) << "the server credited them already";
  ASSERT_EQ(startup->items.products.size(), 1u);
  // The player closes it before the app goes to the background.
  CloseDialogs();

  landing.CheckLandingPagePurchases(false);
  // Allows more steps than the start-up case because this dialog waits for a server answer.
  // released keeps the first dialog, so the new one is the second entry.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return released.size() == 2; }, 300));
  auto* back = ParameterAt<LandingPageReceiveItemsDialog::OpenParameters>(1);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->needCollectLocal);
  ASSERT_EQ(back->items.products.size(), 1u);
  EXPECT_EQ(back->items.products[0].count, 30u);

  // A failed query and an answer without prizes show nothing.
  failItems = true;
  landing.CheckLandingPagePurchases(false);
  itemsAnswer = nullptr;
  // Lets the failing query finish before failItems is cleared. The error is chosen before
  // itemsAnswer is read, so setting that to null already does not affect it.
  Step(60);
  failItems = false;
  landing.CheckLandingPagePurchases(false);
  Step(60);
  // Still the two dialogs from before: neither the error nor the null prizes opened a third.
  EXPECT_EQ(released.size(), 2u);
}

}  // namespace
}  // namespace vorltest
