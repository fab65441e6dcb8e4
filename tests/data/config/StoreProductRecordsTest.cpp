/*
 * Checks the records of the store: in-app products, commissions, the wheel and web payments. JSON
 * samples go through ExpectRoundTrip, and a separate test covers replacing the packs of a product
 * while somebody still holds the old list.
 */
#include <gtest/gtest.h>

#include "net/records/StoreProductRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(StoreProductRecords, RecordsReadAndWriteEveryKey) {
  // Lists with entries, empty lists such as super_vips, and nulls such as super_vip_trial stand
  // side by side, so that a product group is exercised in each of these forms.
  ExpectRoundTrip<ProductsIaps>(R"({"coins":{"type":1,"code":"coins","name":"Coins","description":"d","is_free":false,
        "is_sale":1,"count":3,"packs":[{"price":0.5,"count":100,"points":5,"value":1,"stickers":[1],"sticker":2,"sku":"c1",
        "sale_bonus":{"products":[{"count":5,"productId":57}],"percent":20}}]},
      "vips":[{"sku":"v","price":1.5,"type":1,"count":30.5,"discount":0.25}],"super_vips":[],"super_vip_trial":null,
      "super_vips_discount":[],"super_vip_trial_discount":null,
      "vorl_pass_level_count":{"packs":[{"tier":1,"sku":"l","count":5,"isHit":true,"discount":10}]},
      "vorl_pass_premium":{"packs":[{"sku":"p","levelCount":3,"discount":5}]},"gifted_vorl_pass":null,
      "restriction":{"packs":[{"sku":"r","type":2}]}})", "products");
  ExpectRoundTrip<PurchaseComissions>(R"({"google_play":30,"app_store":15,"regions":[{"id":"BR","percent":12}]})",
                                      "commissions");
  ExpectRoundTrip<RarityConfig>(R"({"id":2,"rarity":"rare"})", "rarity");
  ExpectRoundTrip<WheelSector>(R"({"id":1,"type":1,"count":100,"showInRoomChat":true})", "wheel sector");
  ExpectRoundTrip<WheelProduct>(R"({"description":"d","code":"wheel","packs":[{"count":1,"cost":100}]})", "wheel");
  ExpectRoundTrip<PrivacyStoreConfig>(R"({"products":[{"sku":"s","price":4.5,"priceString":"4.50","currencyCode":"EUR",
      "title":"t","privacyUrl":"https://pay.example/s"}]})", "web payments");

  // Pins the numbers behind the restriction types, 2 for Messages and 1 for Room, and shows that
  // packs keep the order of the text.
  const auto packs = Read<RestrictionProduct>(R"({"packs":[{"type":2},{"type":1}]})").packs;
  EXPECT_EQ(packs[0].type, RestrictionSkuType::Messages);
  EXPECT_EQ(packs[1].type, RestrictionSkuType::Room);
}

TEST(StoreProductRecords, ReloadedPacksEmptyTheOldList) {
  auto product = Read<Product>(R"({"packs":[{"sku":"a"},{"sku":"b"}]})");
  // Shares the two-entry list with the product. SetPacks has to empty this old list as well as
  // install the fresh one; a plain pointer swap would leave the holder with two outdated packs.
  const auto viewHeld = product.packs;
  auto fresh = std::make_shared<std::vector<ProductsPack>>(1);
  (*fresh)[0].sku = "c";
  product.SetPacks(fresh);
  EXPECT_TRUE(viewHeld->empty()) << "a view of the old list sees it empty";
  ASSERT_EQ(product.packs->size(), 1u);
  EXPECT_EQ(product.packs->at(0).sku, "c");

  // Starts from a default product, so SetPacks is also called where no packs were loaded before.
  VorlPassLevelProduct levels;
  levels.SetPacks(std::make_shared<std::vector<VorlPassLevelsPackInfo>>(2));
  EXPECT_EQ(levels.packs->size(), 2u);
}

}  // namespace
