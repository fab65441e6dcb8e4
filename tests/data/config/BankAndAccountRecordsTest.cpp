// Offers, bank and payments; account, moderation, interview and followers.
#include <gtest/gtest.h>

#include "data/config/AccountRecords.h"
#include "net/records/NiceOfferRecords.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

// A sample is parsed into its record, written out and compared as JSON values, so a key that the
// reader skips or the writer drops or renames shows up as a difference. Keys sent as null, such as
// prizes and email, have to come back as null, because a missing key does not compare equal to a
// null one.
TEST(BankAndAccountRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<NiceOffersConfig>(R"({"nice_offers_active":[{"type":"none","finish_time":5}],"nice_offers":[{
      "type":"roomMaster","items":[{"sku":"s","price_coef":1.5,"price":2.5,"products":[{"icon":"i","prev_count":1,
      "count":2,"product_id":1}]}],"description":"d"}]})", "special offers");
  ExpectRoundTrip<PaymentOffersConfig>(R"({"offers":[{"type":"carromTokens","content":{"packs":[]}}]})", "payment shop");
  ExpectRoundTrip<BankConfig>(R"({"widget":{"isShowPayerOffer":true,"isShowMagicBox":true,"type":8,
      "notEnoughMoneyDialogType":1},"landingPage":{"status":2,"currencyList":["EUR"],"url":"https://pay.example"},
      "purchasedItems":{"prizes":null},"paymentCurrency":"USD"})", "bank");
  ExpectRoundTrip<BenefitsConfig>(R"({"benefits":[{"type":1,"isActive":true,"reward":null}]})", "benefits");
  ExpectRoundTrip<AuthConfig>(R"({"confirmationReward":100,"accountLossWarning":true,"facebookLoginWarning":{
      "isEnabled":true,"daysLeft":3,"isHardPopup":true},"logoutWarning":true,"phone":{"value":"+49","isConfirmed":true},
      "email":null,"isPasswordSet":false})", "auth");
  ExpectRoundTrip<ModerationConfig>(R"({"bansTimeLeft":{"image":1,"message":2,"name":3}})", "moderation");
  ExpectRoundTrip<InterviewConfig>(R"({"title":"t","questions":["q"],"closeEnable":true,"awardSum":50,"number":2})",
                                   "interview");
  ExpectRoundTrip<Vorl::UserSubscriptionInfo>(R"({"visitors":1,"following":2,"followers":3,"isUserInSubscribes":true})",
                                              "followers counts");
  // The subscribes member is filled from the key "following": the 2 is taken, and the 9 sent under
  // the member's own name is ignored.
  EXPECT_EQ(Read<Vorl::UserSubscriptionInfo>(R"({"subscribes":9,"following":2})").subscribes, 2u);
}

TEST(BankAndAccountRecords, TypedContentAndSafeLinks) {
  vorltest::LogCapture log;
  // Three offers cover the three outcomes: readable packs, a type other than carromTokens, and the
  // right type with a string where the pack list belongs.
  const auto offers = Read<PaymentOffersConfig>(R"({"offers":[{"type":"carromTokens","content":{"packs":[{"sku":"t1",
      "mainImageId":"m","title":"t","discount":"-20%","products":[{"count":5,"id":1,"oldCount":4}]}]}},
      {"type":"other","content":{"x":1}},{"type":"carromTokens","content":{"packs":"broken"}}]})");
  const auto tokens = offers.offers[0].CarromTokensContent();
  ASSERT_TRUE(tokens);
  EXPECT_EQ(tokens->packs.at(0).products.at(0).oldCount, 4u);
  EXPECT_FALSE(offers.offers[1].CarromTokensContent());
  // The whole answer was still read although this content is malformed. The failure appears only
  // when the typed content is asked for, as an empty result and a log line.
  EXPECT_FALSE(offers.offers[2].CarromTokensContent());
  EXPECT_TRUE(log.Contains("Could not read the carrom tokens content"));

  LandingPageConfig page;
  page.url = "https://pay.example";
  EXPECT_EQ(page.SafeUrl(), "https://pay.example");
  // An https address is handed out unchanged, while the market scheme gives an empty string, so
  // callers have to cope with an empty result.
  page.url = "market://details?id=x";
  EXPECT_EQ(page.SafeUrl(), "");

  auto auth = Read<AuthConfig>(R"({"confirmationReward":100,"accountLossWarning":true,"phone":{"value":"1"}})");
  // Setting the password also drops the pending reward, here from 100 to 0.
  auth.SetPasswordSet();
  EXPECT_TRUE(auth.isPasswordSet);
  EXPECT_EQ(auth.confirmationReward, 0u);
  auth.DisableAccountLossWarning();
  EXPECT_FALSE(auth.accountLossWarning);
  // The phone is an optional part of the record, so the JSON above has to carry it before it is
  // dereferenced here.
  auth.phone->SetValue("2");
  auth.phone->SetConfirmed();
  EXPECT_TRUE(auth.phone->isConfirmed);
}

}  // namespace
