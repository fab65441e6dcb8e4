#include "shop/offers/OfferStore.h"

#include <utility>

#include "shop/ShopCollaborators.h"
#include "ui/framework/Openers.h"
#include "ui/framework/StorePurchases.h"
#include "ui/framework/UIManager.h"

namespace Vorl::Offers {

MobilePayments* OfferStore::Payments() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  const ShopCollaborators* game = ui ? ShopCollaborators::Of(ui->links()) : nullptr;
  // Without the facade (a dialog pictured on its own), the record its screens are made with.
  if (!game && UI::UIManager::hasInstance()) game = ShopCollaborators::Of(UI::UIManager::instance()->links());
  return game ? game->mobilePayments : nullptr;
}

// The store's checks and purchases are those every selling feature shares, below the features.
bool OfferStore::IsInitialized() { return UI::StorePurchases::IsInitialized(); }

std::optional<platform::StoreProductMetadata> OfferStore::StoreProductOf(const std::string& sku) {
  return UI::StorePurchases::StoreProductOf(sku);
}

engine::Routine OfferStore::WaitForStore() { return UI::StorePurchases::WaitForStore(); }

void OfferStore::PurchasePack(const std::string& sku, const std::string& fromPlc, std::function<void()> success,
                              std::function<void(const std::string&)> failed) {
  UI::StorePurchases::PurchasePack(sku, fromPlc, std::move(success), std::move(failed));
}

}  // namespace Vorl::Offers
