// The records of the pets offers' pictures: their buy buttons read the price from
// the store, so each is shown with a store stand-in that sells its packs, as a player's phone does.
#include <memory>

#include "app/Game.h"
#include "dialogs/games/PetOffersDialog.h"
#include "dialogs/games/PetRealOffersDialog.h"
#include "dialogs/shop/BankDialog.h"
#include "gallery/GalleryRecords.h"
#include "gallery/GalleryStore.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::UI::GallerySamples {
namespace {

// The timed pets offer's fox with its food.
std::shared_ptr<Game> PetOfferFoxRecord() {
  Payments::PurchasingSkus skus;
  skus.skuPetOffers = {"pets_offer_fox"};
  return StoreRecord({{"pets_offer_fox", 2.99, "Fennec with food", ""}}, skus);
}

// The pets' store pack of food with a pet box.
std::shared_ptr<Game> PetFoodPackRecord() {
  Payments::PurchasingSkus skus;
  skus.skuPetOffers = {"pets_food_pack"};
  return StoreRecord({{"pets_food_pack", 1.99, "Big basket", ""}}, skus);
}

}  // namespace
}  // namespace Vorl::UI::GallerySamples

VORL_GALLERY_RECORD(Vorl::FeatureDialogs::PetRealOffersDialog, "fox at half price", Vorl::UI::GallerySamples::PetOfferFoxRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::PetOffersDialog, "coin and store packs", Vorl::UI::GallerySamples::PetFoodPackRecord)
VORL_GALLERY_RECORD(Vorl::FeatureDialogs::BankDialog, "pets offer", Vorl::UI::GallerySamples::PetOfferFoxRecord)
