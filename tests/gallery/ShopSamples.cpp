// The records of the shop's pictures: the bank's offer widget reads its prices from the store, so
// its picture is shown with a store stand-in that sells the offer's packs, as a player's phone does.
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "dialogs/shop/BankDialog.h"
#include "engine/loop/Routine.h"
#include "gallery/GalleryRecords.h"
#include "platform/PlatformStore.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"

namespace Vorl::UI::GallerySamples {
namespace {

// The three packs of the sample's starter offer, priced in euros; the store stands one frame later.
std::shared_ptr<Game> StarterOfferRecord() {
  platform::PlatformStore::ResetForTests();
  Payments::PaymentStore::ForgetStoreForTests();
  platform::PlatformStore::StoreSettings settings;
  settings.signingKey = "gallery-store";
  settings.currency = "EUR";
  settings.priceFormat = "{0} €";
  settings.products = {{"offer_0", 0.99, "Pack 1", ""}, {"offer_1", 1.99, "Pack 2", ""}, {"offer_2", 4.99, "Pack 3", ""}};
  platform::PlatformStore::Settings() = settings;
  auto game = std::make_shared<Game>();
  Payments::PurchasingSkus skus;
  skus.skuValueOffers = {"offer_0", "offer_1", "offer_2"};
  engine::Routines::Start(nullptr, game->mobilePayments->InitializePurchasing(std::move(skus)));
  return game;
}

}  // namespace
}  // namespace Vorl::UI::GallerySamples

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "offer widget", Vorl::UI::GallerySamples::StarterOfferRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "single offer", Vorl::UI::GallerySamples::StarterOfferRecord)
