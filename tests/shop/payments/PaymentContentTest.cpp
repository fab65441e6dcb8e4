// The payment offers' content by kind, read at every options load, and the facade's getters that
// price the offers, magic boxes, the remarketing box, the pay wall's packs and the pet offers in
// the store: what the store does not know is reported and keeps its place empty.
#include <gtest/gtest.h>

#include "app/startup/PurchasingSkus.h"
#include "data/config/AdvertRecords.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/StoreProductRecords.h"
#include "data/config/MagicBoxesConfig.h"
#include "sandbox/Sandbox.h"
#include "shop/offers/PaymentOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Config::BasePaymentPackInfo;
using Vorl::Config::CarromTokensPaymentContent;
using Vorl::Config::MiniGameTokensPackInfo;
using Vorl::Config::PaymentOffersConfig;

// Offers flow from a JSON text into the options module, from there into the offers controller, and
// the facade joins them with the store's products. The store is left uninitialised in SetUp, so
// that a test can first check what the getters return without it.
class PaymentContentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    server = std::make_unique<sandbox::Sandbox>();
    ASSERT_TRUE(server->Start());
    paytest::UseStore();
    // The server must be running before its address is read. The facade gets the controller by
    // address and does not own it.
    payments.SetupDependencies(paytest::MakeBackend(engine::SceneObject::Create("Boot"), server->baseUrl()), nullptr, &offers);
  }
  void TearDown() override {
    payments.Reset();
    paytest::ForgetStore();
    configtest::ResetModules();
    server->Stop();
    EngineTest::TearDown();
  }
  // Stands for one options load: the module is replaced as a whole, then Initialize reads it
  // again. Setting the module alone would leave the controller with the previous offers.
  void Shop(const std::string& json) {
    configtest::SetModule(std::make_shared<PaymentOffersConfig>(configtest::Read<PaymentOffersConfig>(json)));
    offers.Initialize();
  }
  // Null both when the container is missing and when it holds no content. The pointer is borrowed
  // from the container and a later load may replace the content, so the tests call this anew
  // instead of keeping the result.
  const CarromTokensPaymentContent* Carrom() const {
    auto* container = offers.GetContentContainer<CarromTokensPaymentContent, MiniGameTokensPackInfo>();
    return container ? container->content().get() : nullptr;
  }

  Vorl::GameConfig* config = nullptr;
  std::unique_ptr<sandbox::Sandbox> server;
  // Declared before the facade that points to it, so it is destroyed after it.
  Vorl::PaymentOffersController offers;
  Vorl::MobilePayments payments;
};

// The unknown product sits in the middle on purpose: if it were dropped instead of left empty,
// "coins.300" would move from index 2 to index 1. The second offer's "coins.1000" must not turn up
// among the ids, as its kind is not registered.
constexpr const char* kShop = R"({"offers":[
  {"type":"carromTokens","content":{"packs":[{"sku":"coins.100","title":"Few"},{"sku":"tokens.gone","title":"Unknown"},
                                             {"sku":"coins.300","title":"Many"}]}},
  {"type":"unknownKind","content":{"packs":[{"sku":"coins.1000"}]}}]})";

TEST_F(PaymentContentTest, EachOptionsLoadFillsTheKindsAndListsTheirProducts) {
  // The extra parentheses are needed: without them the preprocessor would take the comma between
  // the template arguments for a separator of macro arguments.
  EXPECT_TRUE((offers.GetContentContainer<CarromTokensPaymentContent, MiniGameTokensPackInfo>())) << "registered at creation";
  EXPECT_FALSE(Carrom()) << "empty until the first load";
  // A container is found only by the pair of content type and pack type, so a wrong pack type
  // gives null even though the content type is registered.
  EXPECT_FALSE((offers.GetContentContainer<CarromTokensPaymentContent, BasePaymentPackInfo>())) << "another pack type finds none";

  Shop(kShop);
  ASSERT_TRUE(Carrom());
  ASSERT_EQ(Carrom()->packs.size(), 3u);
  EXPECT_EQ(offers.allSku, (std::vector<std::string>{"coins.100", "tokens.gone", "coins.300"})) << "an unknown kind is ignored";
  EXPECT_EQ(Vorl::GatherPurchasingSkus(*config, &offers).skuPaymentOffers, offers.allSku) << "the store registers them";

  // Removes the pack from the loaded content only. The module's JSON is untouched, which is why
  // loading the same text again brings back all three.
  offers.ClearPack<CarromTokensPaymentContent, MiniGameTokensPackInfo>("coins.100");
  EXPECT_EQ(Carrom()->packs.front().sku, "tokens.gone");
  Shop(kShop);
  EXPECT_EQ(Carrom()->packs.size(), 3u) << "a cleared pack is back at the next load";

  Shop(R"({"offers":[{"type":"carromTokens","content":{"packs":[{"sku":"coins.1000"}]}}]})");
  ASSERT_TRUE(Carrom());
  EXPECT_EQ(offers.allSku, (std::vector<std::string>{"coins.1000"})) << "a second content replaces the first, ids too";
  // An offer that is listed but has no content clears what the previous load left, so "coins.1000"
  // does not linger.
  Shop(R"({"offers":[{"type":"carromTokens"}]})");
  EXPECT_FALSE(Carrom()) << "an offer without content leaves its kind empty";
  EXPECT_TRUE(offers.allSku.empty());
  EXPECT_FALSE((offers.GetSkuArray<CarromTokensPaymentContent, MiniGameTokensPackInfo>())) << "no content: no id list";
  // Callers have to tell two cases apart: null means the kind has no content, a non-null empty
  // list means it has content with no packs.
  Shop(R"({"offers":[{"type":"carromTokens","content":{"packs":[]}}]})");
  auto skus = offers.GetSkuArray<CarromTokensPaymentContent, MiniGameTokensPackInfo>();
  ASSERT_TRUE(skus);
  EXPECT_TRUE(skus->empty()) << "a content without packs: an empty list";
  EXPECT_FALSE((offers.GetSkuArray<CarromTokensPaymentContent, BasePaymentPackInfo>())) << "another pack type: none";
}

TEST_F(PaymentContentTest, AnOfferIsPricedInTheStoreOnceItCanSell) {
  Shop(kShop);
  // Null here means the store is not ready, even though the offer itself is already loaded.
  EXPECT_FALSE((payments.GetOffer<CarromTokensPaymentContent, MiniGameTokensPackInfo>())) << "none before the store is set up";
  // Only two of the three configured products are given to the store; "tokens.gone" is left out.
  ASSERT_TRUE(paytest::InitializeStore(payments, {"coins.100", "coins.300"}));
  auto offer = payments.GetOffer<CarromTokensPaymentContent, MiniGameTokensPackInfo>();
  ASSERT_TRUE(offer);
  ASSERT_EQ(offer->packs.size(), 3u);
  EXPECT_EQ(offer->packs[0].pack.title, "Few");
  // The JSON carries no prices, so this text can only come from the store's product data.
  EXPECT_EQ(offer->packs[0].metadata.localizedPriceString, "1.99 €");
  EXPECT_TRUE(offer->packs[1].pack.sku.empty()) << "an unknown product keeps its place, empty";
  EXPECT_TRUE(offer->packs[1].metadata.localizedPriceString.empty());
  EXPECT_EQ(offer->packs[2].metadata.localizedPriceString, "4.99 €");

  // With the store ready, missing content gives a present offer with no packs, unlike the null
  // from before the store was set up.
  Shop(R"({"offers":[]})");
  offer = payments.GetOffer<CarromTokensPaymentContent, MiniGameTokensPackInfo>();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->packs.empty()) << "no content: an empty offer";
}

TEST_F(PaymentContentTest, TheBoxPayWallAndPetGettersJoinTheStoresPrices) {
  // Magic boxes and the remarketing box need no initialised store: unknown products stay empty.
  EXPECT_TRUE(payments.GetMagicBoxPacksData().empty()) << "no boxes configured";
  Vorl::Config::MagicBox known, unknown;
  known.sku = "coins.100";
  known.name = "Box";
  unknown.sku = "box.gone";
  // The unknown box comes first, so index 1 for the known one proves that the empty place is kept
  // and the order follows the configuration.
  config->magicBoxesConfig = std::make_shared<Vorl::MagicBoxesConfig>(std::vector<Vorl::Config::MagicBox>{unknown, known});
  auto ads = configtest::SetModule(std::make_shared<Vorl::Config::AdsConfig>());
  EXPECT_TRUE(payments.GetRemarketingBoxPackData().pack.sku.empty()) << "no box in the module";
  EXPECT_TRUE(payments.GetPetOffersPacksData().empty()) << "the pet offers need the store";
  EXPECT_TRUE(payments.GetRestrictionPackData().empty());

  ASSERT_TRUE(paytest::InitializeStore(payments, {"coins.100", "coins.300", "vip.week"}));
  auto boxes = payments.GetMagicBoxPacksData();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0].pack.sku.empty());
  EXPECT_EQ(boxes[1].pack.name, "Box");
  EXPECT_EQ(boxes[1].storeMetadata.localizedPriceString, "1.99 €");
  // A copy, so changing its product leaves the configured magic box at "coins.100". The module is
  // edited in place and not set again: the getter reads it at each call.
  ads->remarketingBox = std::make_shared<Vorl::Config::MagicBox>(known);
  ads->remarketingBox->sku = "coins.300";
  EXPECT_EQ(payments.GetRemarketingBoxPackData().storeMetadata.localizedPriceString, "4.99 €");

  auto iaps = std::make_shared<Vorl::Config::ProductsIaps>();
  config->products = std::make_shared<Vorl::Config::ProductsConfig>(iaps);
  EXPECT_TRUE(payments.GetRestrictionPackData().empty()) << "no pay-wall product";
  iaps->restrictionProduct = std::make_shared<Vorl::Config::RestrictionProduct>();
  // One product the store was given and one it was not: the result still has two entries, the
  // second with an empty sku, so indexes match the configured packs.
  iaps->restrictionProduct->packs = {{"vip.week", {}}, {"wall.gone", {}}};
  auto walls = payments.GetRestrictionPackData();
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].storeMetaData.localizedPriceString, "2.99 €");
  EXPECT_TRUE(walls[1].pack.sku.empty());

  auto pets = configtest::SetModule(std::make_shared<Vorl::Config::PetsConfig>());
  // The module is there but its petOffers is still null, which gives an empty list as well.
  EXPECT_TRUE(payments.GetPetOffersPacksData().empty()) << "no pet offers";
  pets->petOffers = std::make_shared<Vorl::Config::PetOffers>();
  pets->petOffers->realOffers.resize(1);
  pets->petOffers->realOffers[0].sku = "coins.300";
  auto food = payments.GetPetOffersPacksData();
  ASSERT_EQ(food.size(), 1u);
  EXPECT_EQ(food[0].storeMetadata.localizedPriceString, "4.99 €");
}

}  // namespace
}  // namespace vorltest
