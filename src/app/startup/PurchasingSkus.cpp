/*
 * Collects the store ids of everything on sale into one `PurchasingSkus`, with one field per kind
 * of product. The ids come from the game configuration, from the module configs and from the
 * payment offers. Each source is optional, and one that is absent leaves its field empty. Ids are
 * not checked for duplicates, so one sold by two sources of the same field appears twice.
 */
#include "app/startup/PurchasingSkus.h"

#include "net/records/CompetitionRecords.h"
#include "net/records/EventContestRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/StoreProductRecords.h"
#include "data/config/MagicBoxesConfig.h"
#include "shop/offers/PaymentOffersController.h"

namespace Vorl {

namespace {
// Copies the `sku` of each entry in list order. Empty ids are kept by default, so positions match
// the source list: "a", "", "b" gives three entries, or two with `nonEmptyOnly`.
template <class List>
std::vector<std::string> Skus(const List& list, bool nonEmptyOnly = false) {
  std::vector<std::string> skus;
  for (const auto& entry : list)
    if (!nonEmptyOnly || !entry.sku.empty()) skus.push_back(entry.sku);
  return skus;
}
}  // namespace

Payments::PurchasingSkus GatherPurchasingSkus(const GameConfig& config, const PaymentOffersController* paymentOffers) {
  Payments::PurchasingSkus skus;
  const auto iaps = config.products ? config.products->productsIaps : nullptr;
  // An explicit id list in the config wins outright; the coin packs are read only when it is
  // empty, and the two are never merged. Magic boxes follow the same rule below.
  if (!config.purchasesSkus.empty()) skus.skuIds = config.purchasesSkus;
  else if (iaps && iaps->coinsPacks && iaps->coinsPacks->packs) skus.skuIds = Skus(*iaps->coinsPacks->packs);
  if (iaps) {
    skus.skuVipIds = Skus(iaps->vipPacks);
    skus.skuSuperVipIds = Skus(iaps->superVipPacks);
    if (iaps->superVipTrialPack) skus.skuSuperTrialVipId = iaps->superVipTrialPack->sku;
    skus.skuSuperVipSaleIds = Skus(iaps->superVipSalePacks);
    if (iaps->superVipTrialSalePack) skus.skuSuperTrialSaleVipId = iaps->superVipTrialSalePack->sku;
    if (iaps->vorlPassPremiumPack) skus.vorlPassPacks = Skus(iaps->vorlPassPremiumPack->packs);
    if (iaps->vorlPassLevelPack && iaps->vorlPassLevelPack->packs) skus.vorlPassLevelsPacks = Skus(*iaps->vorlPassLevelPack->packs);
    if (iaps->restrictionProduct) skus.skuRestrictions = Skus(iaps->restrictionProduct->packs);
  }
  if (!config.purchasesSkusMagicbox.empty()) skus.skuMagicBoxIds = config.purchasesSkusMagicbox;
  else if (config.magicBoxesConfig) skus.skuMagicBoxIds = Skus(config.magicBoxesConfig->magicBoxPacks);
  // Flattens the items of every offer into one list, so which offer an id came from is lost.
  if (config.niceOffersConfig)
    for (const auto& offer : config.niceOffersConfig->niceOffers)
      for (const auto& item : offer.niceOfferItems) skus.niceOffers.push_back(item.sku);
  if (auto value = config.valueOffersConfig(); value && value->activeOffer) skus.skuValueOffers = Skus(value->activeOffer->content);
  if (auto triple = config.tripleOfferConfig()) skus.skuTripleOffers = Skus(triple->offers, true);
  // This assigns the field and the timed offer below appends to it, so the order matters: swapped,
  // the assignment would wipe the timed packs.
  if (auto pets = config.petsConfig(); pets && pets->petOffers) skus.skuPetOffers = Skus(pets->petOffers->realOffers, true);
  // The timed pets offer's packs are sold through the store as well.
  if (auto petOffer = config.petOffersConfig())
    for (const std::string& sku : Skus(petOffer->content, true)) skus.skuPetOffers.push_back(sku);
  if (auto rich = config.richEffectsConfig(); rich && rich->offersConfig) skus.skuRichEffectOffers = Skus(rich->offersConfig->offersData, true);
  if (paymentOffers) skus.skuPaymentOffers = paymentOffers->allSku;
  // Read through the static `ModuleConfig`, not from the `config` argument, as are the two event
  // contest offers below.
  if (auto story = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>()) skus.skuStoryEnergyPacks = Skus(story->energyPacks, true);
  // The event's offers sell their packs through the store too, whichever of the two is on.
  if (auto single = GameConfig::ModuleConfig<Config::EventContestSingleOfferConfig>())
    skus.skuEventContestOffers = Skus(single->packs, true);
  // Appends, so if both contest configs are present the single offer's ids come first and these
  // follow.
  if (auto multiple = GameConfig::ModuleConfig<Config::EventContestMultipleOfferConfig>())
    for (const std::string& sku : Skus(multiple->offersList, true)) skus.skuEventContestOffers.push_back(sku);
  return skus;
}

}  // namespace Vorl
