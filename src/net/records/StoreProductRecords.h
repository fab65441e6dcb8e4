#pragma once
// What the store sells: coin packs, VIP and season-pass packs, pay-wall packs, store commissions,
// rarities and the wheel-of-fortune product and sectors.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct SaleBonusProduct {
  int32_t count = 0;
  ProductType productId{};
};
VORL_RECORD(SaleBonusProduct, VORL_FIELD(count), VORL_FIELD(productId))

// The bonus of a pack on sale.
struct SaleBonus {
  std::vector<SaleBonusProduct> products;
  int32_t percent = 0;
};
VORL_RECORD(SaleBonus, VORL_FIELD(products), VORL_FIELD(percent))

// One coin pack.
struct ProductsPack {
  double price = 0;
  int32_t count = 0;
  int32_t points = 0;
  int32_t value = 0;
  std::vector<int32_t> stickers;
  int32_t sticker = 0;
  std::string sku;
  std::shared_ptr<SaleBonus> saleBonus;
};
VORL_RECORD(ProductsPack, VORL_FIELD(price), VORL_FIELD(count), VORL_FIELD(points), VORL_FIELD(value),
            VORL_FIELD(stickers), VORL_FIELD(sticker), VORL_FIELD(sku), VORL_FIELD_AS(saleBonus, "sale_bonus"))

// A purchasable product with its packs.
struct Product {
  uint32_t type = 0;
  std::string code;
  std::string name;
  std::string description;
  bool isFree = false;
  int32_t isSale = 0;
  uint32_t count = 0;
  // Shared with the store views: a reload empties the old list before it installs the new one.
  std::shared_ptr<std::vector<ProductsPack>> packs;

  void SetPacks(std::shared_ptr<std::vector<ProductsPack>> newPacks);
};
VORL_RECORD(Product, VORL_FIELD(type), VORL_FIELD(code), VORL_FIELD(name), VORL_FIELD(description),
            VORL_FIELD_AS(isFree, "is_free"), VORL_FIELD_AS(isSale, "is_sale"), VORL_FIELD(count), VORL_FIELD(packs))

// A VIP, super-VIP or trial pack.
struct VipPacksInfo {
  std::string sku;
  double price = 0;
  int32_t type = 0;
  // The VIP time the pack gives.
  double vipTime = 0;
  double discount = 0;
};
VORL_RECORD(VipPacksInfo, VORL_FIELD(sku), VORL_FIELD(price), VORL_FIELD(type), VORL_FIELD_AS(vipTime, "count"),
            VORL_FIELD(discount))

struct VorlPassLevelsPackInfo {
  int32_t tier = 0;
  std::string sku;
  // Levels bought.
  int32_t count = 0;
  // The pack shows the hit label.
  bool isHit = false;
  int32_t discount = 0;
};
VORL_RECORD(VorlPassLevelsPackInfo, VORL_FIELD(tier), VORL_FIELD(sku), VORL_FIELD(count), VORL_FIELD(isHit),
            VORL_FIELD(discount))

struct VorlPassPremiumPackInfo {
  std::string sku;
  int32_t levelCount = 0;
  int32_t discount = 0;
};
VORL_RECORD(VorlPassPremiumPackInfo, VORL_FIELD(sku), VORL_FIELD(levelCount), VORL_FIELD(discount))

struct VorlPassLevelProduct {
  std::shared_ptr<std::vector<VorlPassLevelsPackInfo>> packs;

  void SetPacks(std::shared_ptr<std::vector<VorlPassLevelsPackInfo>> newPacks);
};
VORL_RECORD(VorlPassLevelProduct, VORL_FIELD(packs))

struct VorlPassPremiumProduct {
  std::vector<VorlPassPremiumPackInfo> packs;
};
VORL_RECORD(VorlPassPremiumProduct, VORL_FIELD(packs))

// Travels as its number.
enum class RestrictionSkuType { Room = 1, Messages = 2 };
VORL_ENUM_NAMES(RestrictionSkuType, Room, Messages)

struct RestrictionPackInfo {
  std::string sku;
  RestrictionSkuType type{};
};
VORL_RECORD(RestrictionPackInfo, VORL_FIELD(sku), VORL_FIELD(type))

struct RestrictionProduct {
  std::vector<RestrictionPackInfo> packs;
};
VORL_RECORD(RestrictionProduct, VORL_FIELD(packs))

// The in-app purchase catalogue of the options.
struct ProductsIaps {
  std::shared_ptr<Product> coinsPacks;
  std::vector<VipPacksInfo> vipPacks;
  std::vector<VipPacksInfo> superVipPacks;
  std::shared_ptr<VipPacksInfo> superVipTrialPack;
  std::vector<VipPacksInfo> superVipSalePacks;
  std::shared_ptr<VipPacksInfo> superVipTrialSalePack;
  std::shared_ptr<VorlPassLevelProduct> vorlPassLevelPack;
  std::shared_ptr<VorlPassPremiumProduct> vorlPassPremiumPack;
  std::shared_ptr<VorlPassPremiumProduct> vorlPassPremiumGiftedPack;
  std::shared_ptr<RestrictionProduct> restrictionProduct;
};
VORL_RECORD(ProductsIaps, VORL_FIELD_AS(coinsPacks, "coins"), VORL_FIELD_AS(vipPacks, "vips"),
            VORL_FIELD_AS(superVipPacks, "super_vips"), VORL_FIELD_AS(superVipTrialPack, "super_vip_trial"),
            VORL_FIELD_AS(superVipSalePacks, "super_vips_discount"),
            VORL_FIELD_AS(superVipTrialSalePack, "super_vip_trial_discount"),
            VORL_FIELD_AS(vorlPassLevelPack, "vorl_pass_level_count"),
            VORL_FIELD_AS(vorlPassPremiumPack, "vorl_pass_premium"),
            VORL_FIELD_AS(vorlPassPremiumGiftedPack, "gifted_vorl_pass"),
            VORL_FIELD_AS(restrictionProduct, "restriction"))

struct RegionPurchaseComission {
  std::string countryId;
  int32_t percent = 0;
};
VORL_RECORD(RegionPurchaseComission, VORL_FIELD_AS(countryId, "id"), VORL_FIELD(percent))

// A pay-wall pack with the store's metadata of its sku.
struct RestrictionPackData {
  // What the store tells of a product: localised price and texts.
  struct StoreMetaData {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
  };

  RestrictionPackInfo pack;
  StoreMetaData storeMetaData;

  RestrictionPackData(RestrictionPackInfo packInfo, StoreMetaData metaData)
      : pack(std::move(packInfo)), storeMetaData(std::move(metaData)) {}
};

// Store commissions; the payment page takes the percent of the player's country from `regions`.
struct PurchaseComissions {
  int32_t googlePlay = 0;
  int32_t appStore = 0;
  std::vector<RegionPurchaseComission> regions;
};
VORL_RECORD(PurchaseComissions, VORL_FIELD_AS(googlePlay, "google_play"), VORL_FIELD_AS(appStore, "app_store"),
            VORL_FIELD(regions))

struct RarityConfig {
  uint32_t id = 0;
  std::string name;
};
VORL_RECORD(RarityConfig, VORL_FIELD(id), VORL_FIELD_AS(name, "rarity"))

// A sector of the wheel of fortune; the options key sector id k, 1 to n.
struct WheelSector {
  int32_t id = 0;
  // A product type number.
  int32_t type = 0;
  int32_t count = 0;
  // A win of this sector is shown in the room chat.
  bool showInRoomChat = false;
};
VORL_RECORD(WheelSector, VORL_FIELD(id), VORL_FIELD(type), VORL_FIELD(count), VORL_FIELD(showInRoomChat))

struct WheelProductPack {
  int32_t count = 0;
  int32_t cost = 0;
};
VORL_RECORD(WheelProductPack, VORL_FIELD(count), VORL_FIELD(cost))

// The paid spin.
struct WheelProduct {
  std::string description;
  std::string code;
  std::vector<WheelProductPack> packs;
};
VORL_RECORD(WheelProduct, VORL_FIELD(description), VORL_FIELD(code), VORL_FIELD(packs))

// The options' store catalogue as `GameConfig.products` holds it.
struct ProductsConfig {
  std::shared_ptr<ProductsIaps> productsIaps;

  explicit ProductsConfig(std::shared_ptr<ProductsIaps> iaps) : productsIaps(std::move(iaps)) {}
};

// A product paid on a web page (module "privacy_store").
struct PrivacyProduct {
  std::string sku;
  double price = 0;
  std::string priceString;
  std::string currencyCode;
  std::string title;
  // The page to pay on; opened only when it is a web address.
  std::string privacyUrl;
};
VORL_RECORD(PrivacyProduct, VORL_FIELD(sku), VORL_FIELD(price), VORL_FIELD(priceString), VORL_FIELD(currencyCode),
            VORL_FIELD(title), VORL_FIELD(privacyUrl))

struct PrivacyStoreConfig {
  std::vector<PrivacyProduct> products;
};
VORL_RECORD(PrivacyStoreConfig, VORL_FIELD(products))

}  // namespace Vorl::Config
