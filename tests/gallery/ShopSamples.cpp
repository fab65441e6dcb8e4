// The records of the shop's pictures: the bank's offer widget reads its prices from the store, so
// its picture is shown with a store stand-in that sells the offer's packs, as a player's phone does.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/PayWallDialogs.h"
#include "dialogs/shop/RemarketingBoxDialog.h"
#include "dialogs/shop/TripleOfferDialog.h"
#include "shop/offers/AdsRemarketingController.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "dialogs/shop/VipRewardDialogs.h"
#include "dialogs/shop/VipSubscriptionDialogs.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "shop/payments/VipController.h"
#include "net/records/RewardRecords.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/VipRecords.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "engine/loop/Routine.h"
#include "gallery/GalleryRecords.h"
#include "gallery/GalleryStore.h"
#include "platform/PlatformStore.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"

namespace Vorl::UI::GallerySamples {

std::shared_ptr<Game> StoreRecord(std::vector<platform::PlatformStore::CatalogProduct> products, Payments::PurchasingSkus skus) {
  // Both resets come before the new settings are assigned, so they act on the previous picture's
  // store and not on this one's.
  platform::PlatformStore::ResetForTests();
  Payments::PaymentStore::ForgetStoreForTests();
  platform::PlatformStore::StoreSettings settings;
  settings.signingKey = "gallery-store";
  settings.currency = "EUR";
  // The price takes the place of {0}, so the currency sign follows the amount.
  settings.priceFormat = "{0} €";
  settings.products = std::move(products);
  platform::PlatformStore::Settings() = settings;
  auto game = std::make_shared<Game>();
  // The skus are moved into the routine and must not be read afterwards. The routine is started
  // with no owning object.
  engine::Routines::Start(nullptr, game->mobilePayments->InitializePurchasing(std::move(skus)));
  return game;
}

namespace {

// The three packs of the sample's starter offer.
std::shared_ptr<Game> StarterOfferRecord() {
  Payments::PurchasingSkus skus;
  // These three names recur in the catalogue below; a sku missing there would have no product to
  // take its price from.
  skus.skuValueOffers = {"offer_0", "offer_1", "offer_2"};
  return StoreRecord({{"offer_0", 0.99, "Pack 1", ""}, {"offer_1", 1.99, "Pack 2", ""}, {"offer_2", 4.99, "Pack 3", ""}}, skus);
}

// The triple offer's paid step, priced by the store.
std::shared_ptr<Game> TripleOfferRecord() {
  Payments::PurchasingSkus skus;
  // The paid step is a single sku, yet the field is a list like the other offers'.
  skus.skuTripleOffers = {"coins.small"};
  return StoreRecord({{"coins.small", 1.99, "500 coins and a rose set", ""}}, skus);
}

// The bank with its coins for a video: the point is on, and the plain entry (no reward table)
// offers ten coins.
std::shared_ptr<Game> VideoEntryRecord() {
  // Starting from the starter offer keeps its three packs on sale in this picture too.
  auto game = StarterOfferRecord();
  // One scene object carries both the player's stats and the advertising component.
  auto* boot = engine::SceneObject::Create("Adverts");
  game->playerStats = boot->MakeComponent<PlayerStats>();
  // The stats and their ad point are in place before the advertising is wired, because the game it
  // receives must already lead to them.
  game->playerStats->adPointsAvailable = {AdPointType::rewardedCoinsStore};
  game->advertising = boot->MakeComponent<Advertising>();
  game->advertising->SetupDependencies(game.get());
  // Set by hand after the wiring, so the wiring cannot overwrite it.
  game->advertising->isInitialized = true;
  return game;
}

// Not enough money with the store's four coin packs: 250 coins short offers the pack of 300.
std::shared_ptr<Game> CoinPacksRecord() {
  // Reuses the configuration an earlier picture left and creates one only if there is none, so
  // what is written here stays in the shared instance.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  auto iaps = std::make_shared<Config::ProductsIaps>();
  iaps->coinsPacks = std::make_shared<Config::Product>();
  // The pack list is a shared pointer and must be created before the loop appends to it.
  iaps->coinsPacks->packs = std::make_shared<std::vector<Config::ProductsPack>>();
  // The counts rise, and 300 is the first that covers a shortage of 250, since 100 is too few.
  const std::pair<const char*, int32_t> packs[] = {{"coins_0", 100}, {"coins_1", 300}, {"coins_2", 600}, {"coins_3", 1200}};
  Payments::PurchasingSkus skus;
  std::vector<platform::PlatformStore::CatalogProduct> products;
  int32_t icon = 0;
  for (const auto& [sku, count] : packs) {
    Config::ProductsPack pack;
    pack.sku = sku;
    pack.count = count;
    // The increment happens here, so the pack's value runs from 0 to 3 while the price below
    // already sees the next number.
    pack.value = icon++;
    iaps->coinsPacks->packs->push_back(pack);
    skus.skuIds.push_back(sku);
    // `icon` is now one higher than the pack's value: the prices come to 1.99, 2.99, 3.99 and
    // 4.99, not starting at 0.99.
    products.push_back({sku, 0.99 + icon, std::to_string(count) + " coins", ""});
  }
  // The products are replaced as a whole, so packs from another record do not mix with these.
  config->products = std::make_shared<Config::ProductsConfig>(iaps);
  return StoreRecord(std::move(products), skus);
}

// The super-VIP trial with the store's price of the trial product after the free days.
std::shared_ptr<Game> VipTrialRecord() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  auto iaps = std::make_shared<Config::ProductsIaps>();
  iaps->superVipTrialPack = std::make_shared<Config::VipPacksInfo>();
  iaps->superVipTrialPack->sku = "vip_trial";
  // The same 4.99 is repeated in the store's catalogue below; change both together.
  iaps->superVipTrialPack->price = 4.99;
  config->products = std::make_shared<Config::ProductsConfig>(iaps);
  Payments::PurchasingSkus skus;
  // The trial has a single sku field, unlike the lists used for the other products.
  skus.skuSuperTrialVipId = "vip_trial";
  auto game = StoreRecord({{"vip_trial", 4.99, "Super VIP trial", ""}}, skus);
  // The controller needs the game's payments, so this can only follow StoreRecord. It gets a plain
  // pointer, while the game keeps the ownership.
  game->vipController->SetupDependencies(nullptr, game->mobilePayments.get());
  return game;
}

// Super VIP's daily reward of 100 coins, as the options give it.
std::shared_ptr<Game> VipRewardRecord() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  // A new object replaces any earlier super-VIP configuration, so rewards do not pile up when the
  // record is built again.
  auto super = std::make_shared<Config::SuperVipConfig>();
  super->experimentType = "svip";
  super->rewards = std::make_shared<PrizesBasic>();
  super->rewards->products.push_back({100, ProductType::Coins});
  config->superVipConfig = super;
  // This picture sells nothing, but going through StoreRecord with an empty catalogue still
  // removes the products of the picture before it.
  return StoreRecord({}, Payments::PurchasingSkus{});
}

// The remarketing box the "ads" module carries, priced by the store.
std::shared_ptr<Game> RemarketingBoxRecord() {
  Config::ModulesConfig::instance().Setup();
  // The adjacent string pieces join into one JSON text with nothing between them, so each comma
  // that separates two fields has to stand inside a piece. The sku in it must match the one listed
  // for the payments and the one in the catalogue.
  Config::ModulesConfig::instance().UpdateModules({Config::Module{
      "ads", true,
      {R"({"remarketing_magic_box":{"id":7,"name":"Welcome back box","sku":"remarketing_box","value":60,"end_date":4102444800,)"
       R"("products":[{"productId":1,"count":1500},{"productId":4,"count":3}],)"
       R"("set":[{"type":"Frames","id":11},{"type":"Hats","id":12},{"type":"Icons","id":13}]}})"}}});
  Payments::PurchasingSkus skus;
  skus.skuMagicBoxIds.push_back("remarketing_box");
  auto game = StoreRecord({{"remarketing_box", 2.99, "Welcome back box", ""}}, skus);
  // Wired last, when both the "ads" module and the game with its store are ready.
  game->adsRemarketingController->SetupDependencies(game.get(), nullptr);
  return game;
}

// The trial, alone or sold where a feature is locked, with the subscription's benefits, which its band lists.
std::shared_ptr<Game> VipSlideRecord() {
  // Takes over the trial's product, store and wired controller, and adds only the subscription
  // module. The trial's record does not touch the modules, so they can be filled afterwards.
  auto game = VipTrialRecord();
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"vip_subscription", true, {R"({"trialPeriod":3,"subscriptionBenefits":[27,26,8,34,29]})"}}});
  return game;
}

// The super-VIP promotion with the store's three packs (a week, a month with a quarter off, three
// months with 40 % off) with the subscription on, whose benefits fill its band.
std::shared_ptr<Game> VipPromoRecord() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  auto iaps = std::make_shared<Config::ProductsIaps>();
  // Each row is the sku, the days, the price and the discount in percent.
  const std::tuple<const char*, double, double, double> packs[] = {{"vip_7", 7, 4.99, 0}, {"vip_30", 30, 14.99, 25}, {"vip_90", 90, 35.99, 40}};
  Payments::PurchasingSkus skus;
  std::vector<platform::PlatformStore::CatalogProduct> products;
  for (const auto& [sku, days, price, discount] : packs) {
    Config::VipPacksInfo pack;
    pack.sku = sku;
    pack.price = price;
    // Days become seconds: 7 * 86400 = 604800 for the week and 90 * 86400 = 7776000 for three
    // months.
    pack.vipTime = days * 86400;
    // The discount is only stored beside the price and is not taken off it here: "vip_30" stays at
    // 14.99 in both the configuration and the store.
    pack.discount = discount;
    iaps->superVipPacks.push_back(pack);
    skus.skuSuperVipIds.push_back(sku);
    // The configuration, the skus and the catalogue are filled in the same pass, which keeps their
    // names, prices and order alike.
    products.push_back({sku, price, "Super VIP", ""});
  }
  config->products = std::make_shared<Config::ProductsConfig>(iaps);
  // The benefits band lists the subscription's benefits.
  Config::ModulesConfig::instance().Setup();
  // The benefits are those of the trial's record with 12 added at the end.
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"vip_subscription", true, {R"({"trialPeriod":3,"subscriptionBenefits":[27,26,8,34,29,12]})"}}});
  auto game = StoreRecord(std::move(products), skus);
  // The same wiring as in the trial's record, again after the game exists.
  game->vipController->SetupDependencies(nullptr, game->mobilePayments.get());
  return game;
}

// The pay walls' two packs at the store's price.
std::shared_ptr<Game> PayWallPacksRecord() {
  // One record serves both walls: it carries the room pack and the message pack, each marked with
  // its restriction type.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  auto iaps = std::make_shared<Config::ProductsIaps>();
  iaps->restrictionProduct = std::make_shared<Config::RestrictionProduct>();
  // The type ties a sku to its wall, so swapping the two would offer the room's product for
  // messages.
  iaps->restrictionProduct->packs = {{"unlock_room", Config::RestrictionSkuType::Room},
                                     {"unlock_messages", Config::RestrictionSkuType::Messages}};
  config->products = std::make_shared<Config::ProductsConfig>(iaps);
  Payments::PurchasingSkus skus;
  skus.skuRestrictions = {"unlock_room", "unlock_messages"};
  return StoreRecord({{"unlock_room", 0.49, "Room unlocked", ""}, {"unlock_messages", 0.49, "Messages unlocked", ""}}, skus);
}

}  // namespace
}  // namespace Vorl::UI::GallerySamples

// These lines stand outside the namespaces, hence the full names; the record functions in the
// unnamed namespace can still be reached from within this file. Several dialogs and states share
// one function, and each call of it builds a new game.
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::PayWallMesageRestrictionDialog, "default", Vorl::UI::GallerySamples::PayWallPacksRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::PayWallRoomRestrictionDialog, "default", Vorl::UI::GallerySamples::PayWallPacksRecord)

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipPromoDialog, "default", Vorl::UI::GallerySamples::VipPromoRecord)

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipTrialDialog, "default", Vorl::UI::GallerySamples::VipSlideRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipTrialDialog, "subscription", Vorl::UI::GallerySamples::VipSlideRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipTrialDialog, "redesign", Vorl::UI::GallerySamples::VipSlideRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::RemarketingBoxDialog, "default", Vorl::UI::GallerySamples::RemarketingBoxRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::TripleOfferDialog, "default", Vorl::UI::GallerySamples::TripleOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipCongratsDialog, "default", Vorl::UI::GallerySamples::VipRewardRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipDailyRewardDialog, "default", Vorl::UI::GallerySamples::VipRewardRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::VipSubscriptionFeatureWithSlideDialog, "guests", Vorl::UI::GallerySamples::VipSlideRecord)

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::NotEnoughMoneyDialog, "default", Vorl::UI::GallerySamples::CoinPacksRecord)

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "offer widget", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "single offer", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "offer widget with bonuses", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "single offer with bonuses", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "video entry", Vorl::UI::GallerySamples::VideoEntryRecord)
