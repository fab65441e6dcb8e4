// The payment-page back-end: a purchase opens the product's page on a payment host only, waits for
// the server's "payment.complete", honours a success that comes after the caller was told the
// payment was still being confirmed, and sells one product at a time.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "engine/loop/Engine.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "platform/UrlOpener.h"
#include "shop/payments/store/PaymentPrivacy.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/framework/WebPage.h"

namespace vorltest {
namespace {

using Vorl::Payments::PaymentPrivacy;
using Vorl::Payments::VorlPrivacyStatus;

// The place each purchase statistic is sent with.
struct PrivacyPurchasePlaces : Vorl::IStatisticsChannel {
  std::vector<std::string> places;
  // Other statistics are dropped, so the list grows by one entry for each successful purchase
  // reported.
  void Send(const std::string& keyName, int, const std::string&, const std::string& plc, const std::string&) override {
    if (keyName == "purchase_success") places.push_back(plc);
  }
};

// The back-end is driven from both ends: Buy starts a purchase as a caller would, and Complete
// plays the server's answer. No server runs here. The back-end gets the fixture's events and flag
// by address, so it must go before them; TearDown releases it first.
class PaymentPrivacyTest : public facade::VorlUITest {
 protected:
  void SetUp() override {
    VorlUITest::SetUp();
    platform::UrlOpener::ResetForTests();
    auto* boot = engine::SceneObject::Create("PaymentBoot");
    boot->MakeComponent<Vorl::GameConfig>();
    boot->MakeComponent<Vorl::Network::BackendConnectionSettings>()->paymentHosts = {"pay.example.com"};
    // With the embedded view off, a page goes to UrlOpener, where the tests can read the address.
    // The setting is static, so TearDown turns it back on for the tests that follow.
    Vorl::UI::WebPage::SetEmbeddedViewAllowedForTests(false);
    ui->SetWebPage(boot->MakeComponent<Vorl::UI::WebPage>());
    auto record = std::make_shared<Vorl::Config::PrivacyStoreConfig>();
    // The second product is complete and priced, but its page is on a host missing from
    // paymentHosts, so only the address can be the reason to refuse it.
    record->products = {{"coins.100", 1.99, "1.99 $", "USD", "100 coins", "https://pay.example.com/coins.100"},
                        {"coins.evil", 9.99, "9.99 $", "USD", "evil", "https://evil.example.org/pay"}};
    configtest::SetModule(record);
    payments = std::make_shared<PaymentPrivacy>(&initialized, &packs, &succeeded, &verbose, life);
    // "coins.gone" is asked for but absent from the record, which makes it the unknown product of
    // the refusal test. The module has to be set before this, as the products come from it.
    engine::Routines::Start(nullptr, payments->InitializePurchasing({{"coins.100", "coins.gone"}}));
    Step();
    succeeded += [this] { ++successes; };
  }
  void TearDown() override {
    payments.reset();
    Vorl::UI::WebPage::SetEmbeddedViewAllowedForTests(true);
    configtest::ResetModules();
    VorlUITest::TearDown();
  }
  // Both members are shared pointers, so the copy held by the running coroutine and the one
  // returned to the test see the same state and the same flag.
  struct Purchase {
    Merovint::Utils::ProgressStatePtr state = std::make_shared<Merovint::Utils::ProgressState>();
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
    Merovint::Utils::ProgressState* operator->() const { return state.get(); }
  };
  // Takes its parameters by value because the coroutine outlives the call to Buy: the copies live
  // in its frame, and the shared pointer keeps the back-end alive until the purchase ends.
  static engine::Routine Run(std::shared_ptr<PaymentPrivacy> payments, Purchase purchase, std::string sku, std::string place) {
    co_await payments->PurchasePack(purchase.state, sku, place, 0, "", 0);
    *purchase.ended = true;
  }
  // Runs a single frame and returns with the purchase usually still waiting. A refusal has its
  // error set by then, so tests can check it without further steps.
  Purchase Buy(const std::string& sku, const std::string& place = "bank") {
    Purchase purchase;
    engine::Routines::Start(nullptr, Run(payments, purchase, sku, place));
    Step();
    return purchase;
  }
  // Calls the handler directly, as the arrival of the event would. The frame after it lets the
  // waiting purchase move on.
  void Complete(const std::string& sku, bool success) {
    Vorl::Network::Events::PaymentPrivacyComplete event;
    event.sku = sku;
    event.success = success;
    payments->OnPaymentPrivacyComplete(event);
    Step();
  }
  static bool Ended(const Purchase& purchase) { return *purchase.ended; }

  Vorl::Utils::Event<> initialized, packs, succeeded;
  bool verbose = false;
  std::shared_ptr<char> life = std::make_shared<char>(0);
  std::shared_ptr<PaymentPrivacy> payments;
  // Counts the success event, which is separate from the caller's state: a late success raises it
  // although the caller's task has already ended with a message.
  int successes = 0;
};

TEST_F(PaymentPrivacyTest, APurchaseOpensItsPageAndEndsWithTheServersAnswer) {
  ASSERT_TRUE(payments->isInitialized());
  EXPECT_EQ(payments->GetStoreCurrencyCode(), "USD");
  auto state = Buy("coins.100");
  ASSERT_EQ(platform::UrlOpener::openedForTests().size(), 1u);
  EXPECT_EQ(platform::UrlOpener::openedForTests().back(), "https://pay.example.com/coins.100");
  EXPECT_FALSE(Ended(state)) << "waits for the server";
  Complete("coins.other", true);
  EXPECT_FALSE(Ended(state)) << "another product's answer is not this one's";
  Complete("coins.100", true);
  Step(2);
  ASSERT_TRUE(Ended(state));
  EXPECT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(payments->processingSku()->status, VorlPrivacyStatus::Complete);
  // The same answer a second time finds the purchase already complete, so the event is not raised
  // again.
  Complete("coins.100", true);
  EXPECT_EQ(successes, 1) << "one answer per purchase";

  // A finished purchase does not block the next one, even of the same product.
  auto refused = Buy("coins.100");
  Complete("coins.100", false);
  Step(2);
  ASSERT_TRUE(Ended(refused));
  EXPECT_EQ(refused->error(), PaymentPrivacy::kProcessingErrorText);
  EXPECT_EQ(successes, 1);
}

TEST_F(PaymentPrivacyTest, ALateSuccessStillCountsAfterTheCallerWasToldItIsBeingConfirmed) {
  auto state = Buy("coins.100");
  // The page handed the address to the browser and closed; no answer comes in time.
  Step(static_cast<int>((PaymentPrivacy::kAnswerAfterCloseSec - 1) * 60), 1.0f / 60);
  EXPECT_FALSE(Ended(state));
  // The wait so far was one second short of the limit; these two seconds take it to one second
  // past.
  Step(2 * 60, 1.0f / 60);
  ASSERT_TRUE(Ended(state));
  EXPECT_EQ(state->error(), PaymentPrivacy::kConfirmingText) << "not a failure: the payment may still go through";
  EXPECT_EQ(successes, 0);
  // The task ended without an answer, but the purchase is still remembered, so the server's
  // success is matched to it by its sku and counted.
  Complete("coins.100", true);
  EXPECT_EQ(successes, 1) << "the server's success stands";
}

TEST_F(PaymentPrivacyTest, PagesOutsideThePaymentHostsUnknownProductsAndASecondPurchaseAreRefused) {
  const struct {
    const char* sku;
    const char* error;
  } cases[] = {{"coins.evil", PaymentPrivacy::kRefusedPageText}, {"coins.gone", PaymentPrivacy::kNotFoundText}};
  for (const auto& c : cases) {
    auto state = Buy(c.sku);
    EXPECT_EQ(state->error(), c.error) << c.sku;
  }
  EXPECT_TRUE(platform::UrlOpener::openedForTests().empty()) << "no page opened";
  const struct {
    const char* url;
    bool allowed;
  } urls[] = {{"https://pay.example.com/x", true},     {"http://pay.example.com/x", false},
              {"https://pay.example.com:8443/x", false}, {"https://user@pay.example.com/x", false},
              {"https://pay.example.com.evil.org/x", false}, {"javascript:alert(1)", false}};
  // An address passes only with https and exactly the configured host, with no port and no user
  // part. The fifth one begins with the allowed host but belongs to another domain, so comparing
  // by prefix would let it through.
  for (const auto& u : urls) EXPECT_EQ(PaymentPrivacy::IsAllowedPageUrl(u.url), u.allowed) << u.url;

  auto places = std::make_shared<PrivacyPurchasePlaces>();
  // The channel and the debug switch are static state shared by the whole program, so both are
  // undone at the end.
  Vorl::Statistic::AddChannel(places);
  Vorl::Statistic::SetDebugStatisticsEnabled(true);
  auto first = Buy("coins.100", "bank");
  // Uses the same product as the first, so the refusal comes from the running purchase and not
  // from the product. A different place is passed to see which one the statistic carries.
  auto second = Buy("coins.100", "gift_shop");
  EXPECT_EQ(second->error(), Vorl::Payments::PaymentStore::kBusyText);
  EXPECT_FALSE(Ended(first)) << "the first goes on";
  Complete("coins.100", true);
  Step(2);
  ASSERT_TRUE(Ended(first));
  EXPECT_TRUE(first->isSuccess());
  EXPECT_EQ(places->places, std::vector<std::string>{"bank"}) << "the refused attempt does not relabel the running one";
  Vorl::Statistic::RemoveChannel(places);
  Vorl::Statistic::SetDebugStatisticsEnabled(false);
}

}  // namespace
}  // namespace vorltest
