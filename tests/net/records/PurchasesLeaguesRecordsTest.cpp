/*
 * Checks purchase, inventory, league and masters records against the exact text they exchange with
 * the server. One table pairs a request with the method, path and body or query it should travel
 * as; another pairs a response type with JSON it should read and write back. Both use the row
 * helpers from CatalogueTestSupport.h, with CatalogueTest as the fixture. The last test reads
 * answers directly, to check derived league state, several spellings of one enum value, and a read
 * that must fail.
 */
#include "net/records/PurchasesLeaguesRecords.h"

#include "net/records/CatalogueTestSupport.h"

using namespace Vorl;
using namespace Vorl::Network;
using namespace catalogue_test;

namespace {

using PurchasesLeaguesRecords = CatalogueTest;

// Each row has a label, an optional lambda that fills the record, and the expected text: a JSON
// body for POST, a query string for GET. Without a lambda the record's defaults are expected. A
// row also pins which of requestName and httpMethod stay hidden: buyProductForCoins shows both,
// googlePlay just requestName, getRewards neither.
TEST_F(PurchasesLeaguesRecords, RequestsTravelWithTheirPathMethodKeysAndHiddenProperties) {
  RunRequestTable({
      Request<BuyProductRequest>(
          "wheel spins for coins",
          [] {
            BuyProductRequest r;
            // The body must show 14 for this kind, so renumbering ProductType would break the row.
            r.type = static_cast<int32_t>(ProductType::WheelOfFortune);
            r.count = 3;
            return r;
          },
          R"(POST api/payment/buyProductForCoins {"bundle_id":"test.bundle","type":14,"count":3,"requestName":"api/payment/buyProductForCoins","httpMethod":1})"),
      Request<BuyProductGooglePlayRequest>(
          "store check with the engine tag and the payload as JSON text",
          [] {
            BuyProductGooglePlayRequest r;
            r.response = "data";
            r.sandbox = true;
            r.signature = "sig";
            // The payload is serialised first and stored as a string, so the outer body carries it
            // as quoted text with its inner quotes escaped, not as a nested object.
            r.developerPayload = Records::WriteJson(BuyProductGooglePlayRequest::DeveloperPayload{"sku.coins", 7});
            r.isoCurrencyCode = "EUR";
            r.localizedPrice = 4.99;
            r.source = "bank";
            r.idUserTo = 0;
            return r;
          },
          R"(POST api/payment/googlePlay {"bundle_id":"test.bundle","response":"data","sandbox":true,"signature":"sig","developerPayload":"{\"realSku\":\"sku.coins\",\"saleId\":7}","engine":"ostrel","isoCurrencyCode":"EUR","localizedPrice":4.99,"source":"bank","idUserTo":0,"requestName":"api/payment/googlePlay"})"),
      Request<BuyProductItunesRequest>(
          "receipt check",
          R"(POST api/payment/iTunes {"bundle_id":"test.bundle","receipt":"","sandbox":false,"saleId":0,"place":"","engine":"ostrel","isoCurrencyCode":"","localizedPrice":0.0,"idUserTo":0,"requestName":"api/payment/iTunes"})"),
      Request<BuyProductUdpRequest>(
          "portal check",
          [] {
            // Just two fields are set; the others must still be written with their defaults, such
            // as an empty response and a localizedPrice of 0.0. The engine value comes from the
            // record itself.
            BuyProductUdpRequest r;
            r.orderQueryToken = "q";
            r.idUserTo = 9;
            return r;
          },
          R"(POST api/payment/ostrelPortal {"bundle_id":"test.bundle","response":"","sandbox":false,"developerPayload":"","engine":"ostrel","isoCurrencyCode":"","localizedPrice":0.0,"source":"","orderQueryToken":"q","idUserTo":9,"requestName":"api/payment/ostrelPortal"})"),
      Request<ActivateItemRequest>(
          "good kind by its wire name",
          [] {
            ActivateItemRequest r;
            r.id = "5";
            // Written as the text hats, not as the enum's number.
            r.type = Artifact::Type::Hats;
            return r;
          },
          R"(POST api/inventory_action/activateItem {"bundle_id":"test.bundle","id":"5","type":"hats","requestName":"api/inventory_action/activateItem"})"),
      Request<DeactivateItemRequest>(
          "kind to take off",
          [] { DeactivateItemRequest r; r.type = Artifact::Type::MutualVorlAnimation; return r; },
          R"(POST api/inventory_action/deactivateItem {"bundle_id":"test.bundle","type":"mutualVorlAnimation","requestName":"api/inventory_action/deactivateItem"})"),
      Request<ActivateEffectRequest>(
          "effect keys",
          [] {
            ActivateEffectRequest r;
            // The field effectType travels under the key effect_name, with the text
            // player_choose_effect that GetTypeString gives.
            r.effectType = GetTypeString(EffectType::PlayerChoose);
            r.effectId = 8;
            return r;
          },
          R"(POST api/inventory_effects/activate {"bundle_id":"test.bundle","effect_name":"player_choose_effect","effect_id":8,"requestName":"api/inventory_effects/activate"})"),
      Request<AddCollectionRequest>(
          "collection gift",
          [] {
            AddCollectionRequest r;
            r.userId = 1;
            r.collectionId = 2;
            r.count = 3;
            return r;
          },
          R"(POST api/collections/add_collection {"bundle_id":"test.bundle","user_id":1,"collection_id":2,"count":3,"requestName":"api/collections/add_collection","httpMethod":1})"),
      Request<DeactivateBackgroundRequest>("lower-case path, explicit get",
                                           "GET api/profile/resetbackground?bundle_id=test.bundle"),
      Request<VorlPassGetGiftedUrlRequest>(
          "gifted pass query",
          [] {
            VorlPassGetGiftedUrlRequest r;
            r.sku = "vp.1";
            r.giftedUserId = 44;
            return r;
          },
          "GET api/vorlPass/getGiftedUrl?bundle_id=test.bundle&sku=vp.1&giftedUserId=44"),
      Request<LeagueGetRewardsRequest>("league rewards, both hidden",
                                       [] { LeagueGetRewardsRequest r; r.leagueId = 15; return r; },
                                       R"(POST api/league/getRewards {"bundle_id":"test.bundle","league_id":15})"),
      Request<BankClosedTriggerRequest>("bool in the query",
                                        [] { BankClosedTriggerRequest r; r.purchases = true; return r; },
                                        "GET api/offers/shop_closed?bundle_id=test.bundle&purchases=true"),
      Request<MastersGetTaskRewardRequest>(
          "method hidden", [] { MastersGetTaskRewardRequest r; r.taskId = 6; return r; },
          R"(POST api/masters/getQuestReward {"bundle_id":"test.bundle","taskId":6,"requestName":"api/masters/getQuestReward"})"),
  });
}

// Base::Success goes with the rows whose JSON has a success key, Base::None with those that answer
// without one. The key result is a bool, a text and an object in three of these responses, so its
// type belongs to the response.
TEST_F(PurchasesLeaguesRecords, ResponsesReadTheirKeysAndWriteThemBack) {
  RunResponseTable({
      Response<BuyProductGooglePlayResponse>("verified twice", Base::None, R"({"result":true,"duplicate":true})"),
      Response<BuyProductItunesResponse>("receipt result text", Base::None, R"({"result":"ok"})"),
      Response<UpdateCurrencyResponse>("success base", Base::Success, R"({"success":true})"),
      Response<VorlPassCollectRewardResponse>("an error the sender reads", Base::None, R"({"error":"taken"})"),
      Response<VorlPassGetGiftedUrlResponse>("gifted url", Base::Success, R"({"success":true,"giftedUrl":"https://p"})"),
      Response<LeagueGetAllResponse>(
          "league tour view", Base::None,
          R"({"group":[],"leagueBenefits":[{"leagueId":4,"benefitId":6}],"hallOfFameTop":null,"vorlPassPointsReward":null})"),
      Response<LeagueGetInfoResponse>(
          "league state", Base::None,
          R"({"leagueData":{"leagueId":16,"expire":3600.5,"lastPlace":2,"rewards":[{"prevLeagueId":15}],"status":1},"leagueConfig":[]})"),
      Response<LeagueGetRewardsResponse>(
          "nested loot result", Base::None,
          R"({"result":{"league":15,"level":3,"rewards":{"defaultGroup":{"products":[]}},"reward_total_coins":250}})"),
      Response<MastersGetInfoResponse>(
          "masters info", Base::Success,
          R"({"success":true,"padawansCount":2,"completedQuestsCount":5,"earnedCoins":100,"onlinePadawanIds":[7,8]})"),
      Response<VorlPassAddPoints>("a debug answer read into the request", Base::None,
                                  R"({"bundle_id":"b","points":5555})"),
  });
}

TEST_F(PurchasesLeaguesRecords, LeagueStateAndGoodKindsReadAsTheServerSendsThem) {
  // The keys lastPlace and rewards are left out here, so the read must accept a league without
  // them.
  auto info = ReadAnswer<LeagueGetInfoResponse>(R"({"leagueData":{"leagueId":16,"expire":0,"status":2}})");
  // The lines below dereference leagueData, so the test has to stop here if it was not filled.
  ASSERT_TRUE(info.leagueData);
  EXPECT_EQ(info.leagueData->status(), LeagueStatus::waitingResults);
  // Waiting for results still counts as active, even with expire at 0.
  EXPECT_TRUE(info.leagueData->isLeagueActive());
  // A League can also be read on its own; status 4 alone must make it inactive.
  auto banned = ReadAnswer<League>(R"({"status":4})");
  EXPECT_FALSE(banned.isLeagueActive());

  // The good kind is read by its wire text in any letter case, and as a number.
  for (const char* json : {R"({"type":"hats"})", R"({"type":"Hats"})", R"({"type":1})"}) {
    SCOPED_TRACE(json);
    EXPECT_EQ(ReadAnswer<ActivateItemRequest>(json).type, Artifact::Type::Hats);
  }
  std::string error;
  // An unknown kind must make the read return false rather than leave a default kind in place.
  ActivateItemRequest unknown;
  EXPECT_FALSE(Records::ReadJson(R"({"type":"cape"})", unknown, error));
}

}  // namespace
