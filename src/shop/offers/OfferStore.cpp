#include "shop/offers/OfferStore.h"

#include <memory>

#include "shop/ShopCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl::Offers {

MobilePayments* OfferStore::Payments() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  const ShopCollaborators* game = ui ? ShopCollaborators::Of(ui->links()) : nullptr;
  // Without the facade (a dialog pictured on its own), the record its screens are made with.
  if (!game && UI::UIManager::hasInstance()) game = ShopCollaborators::Of(UI::UIManager::instance()->links());
  return game ? game->mobilePayments : nullptr;
}

bool OfferStore::IsInitialized() {
  MobilePayments* payments = Payments();
  return payments && payments->isInitialized();
}

std::optional<platform::StoreProductMetadata> OfferStore::StoreProductOf(const std::string& sku) {
  MobilePayments* payments = Payments();
  if (!payments) return std::nullopt;
  auto product = payments->GetStoreProductInfoById(sku);
  if (!product) return std::nullopt;
  return product->metadata;
}

engine::Routine OfferStore::WaitForStore() {
  for (int i = 0; i < 30 && !IsInitialized(); ++i) co_await engine::WaitSeconds(0.5);
}

namespace {

engine::Routine OfferStorePurchase(std::string sku, std::string fromPlc, std::function<void()> success,
                         std::function<void(const std::string&)> failed) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  if (MobilePayments* payments = OfferStore::Payments()) co_await payments->PurchasePack(state, sku, fromPlc);
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  if (state->isSuccess()) {
    if (success) success();
  } else if (failed) {
    failed(state->error());
  }
}

}  // namespace

void OfferStore::PurchasePack(const std::string& sku, const std::string& fromPlc, std::function<void()> success,
                              std::function<void(const std::string&)> failed) {
  Merovint::Utils::CoroutinesHost::StartCoroutine(OfferStorePurchase(sku, fromPlc, std::move(success), std::move(failed)));
}

}  // namespace Vorl::Offers
