// The records of the shop's pictures: the bank's offer widget reads its prices from the store, so
// its picture is shown with a store stand-in that sells the offer's packs, as a player's phone does.
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/BankDialog.h"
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
  platform::PlatformStore::ResetForTests();
  Payments::PaymentStore::ForgetStoreForTests();
  platform::PlatformStore::StoreSettings settings;
  settings.signingKey = "gallery-store";
  settings.currency = "EUR";
  settings.priceFormat = "{0} €";
  settings.products = std::move(products);
  platform::PlatformStore::Settings() = settings;
  auto game = std::make_shared<Game>();
  engine::Routines::Start(nullptr, game->mobilePayments->InitializePurchasing(std::move(skus)));
  return game;
}

namespace {

// The three packs of the sample's starter offer.
std::shared_ptr<Game> StarterOfferRecord() {
  Payments::PurchasingSkus skus;
  skus.skuValueOffers = {"offer_0", "offer_1", "offer_2"};
  return StoreRecord({{"offer_0", 0.99, "Pack 1", ""}, {"offer_1", 1.99, "Pack 2", ""}, {"offer_2", 4.99, "Pack 3", ""}}, skus);
}

// The bank with its coins for a video: the point is on, and the plain entry (no reward table)
// offers ten coins.
std::shared_ptr<Game> VideoEntryRecord() {
  auto game = StarterOfferRecord();
  auto* boot = engine::SceneObject::Create("Adverts");
  game->playerStats = boot->MakeComponent<PlayerStats>();
  game->playerStats->adPointsAvailable = {AdPointType::rewardedCoinsStore};
  game->advertising = boot->MakeComponent<Advertising>();
  game->advertising->SetupDependencies(game.get());
  game->advertising->isInitialized = true;
  return game;
}

}  // namespace
}  // namespace Vorl::UI::GallerySamples

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "offer widget", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "single offer", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "video entry", Vorl::UI::GallerySamples::VideoEntryRecord)
