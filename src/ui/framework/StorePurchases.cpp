/*
 * Gives feature code one way to the purchase facade and keeps no state of its own. Store() is the
 * root of it: the other functions ask it anew at every call, so a facade that turns up later is
 * found without any registration here. PurchasePack starts a detached coroutine that waits for the
 * purchase and then picks one of two callbacks.
 */
#include "ui/framework/StorePurchases.h"

#include <memory>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "data/player/IStorePurchase.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

IStorePurchase* StorePurchases::Store() {
  // Null when neither source has a facade, so callers test the result before using it.
  const AppLinks* links = Openers::hasInstance() ? Openers::instance()->links() : nullptr;
  IStorePurchase* store = links ? links->storePurchase() : nullptr;
  if (!store && UIManager::hasInstance() && UIManager::instance()->links()) store = UIManager::instance()->links()->storePurchase();
  return store;
}

bool StorePurchases::IsInitialized() {
  IStorePurchase* store = Store();
  return store && store->isStoreReady();
}

std::optional<platform::StoreProductMetadata> StorePurchases::StoreProductOf(const std::string& sku) {
  IStorePurchase* store = Store();
  return store ? store->StoreProductOf(sku) : std::nullopt;
}

engine::Routine StorePurchases::WaitForStore() {
  // The facade is looked up again at each turn, so one handed over during the wait also ends it. A
  // store that is ready already ends the routine without waiting.
  for (int i = 0; i < 30 && !IsInitialized(); ++i) co_await engine::WaitSeconds(0.5);
}

namespace {

// The strings and callbacks are taken by value: the coroutine outlives the call that started it,
// and references to the caller's arguments could dangle by the time the purchase ends.
engine::Routine StorePurchasesBuy(std::string sku, std::string fromPlc, std::function<void()> success,
                                  std::function<void(const std::string&)> failed) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  // A missing facade becomes a failed state, so it is reported through the same branch below as a
  // purchase that failed.
  if (IStorePurchase* store = StorePurchases::Store()) co_await store->PurchasePack(state, sku, fromPlc);
  else state->OnFailed(IStorePurchase::kNotInitializedText);
  if (state->isSuccess()) {
    if (success) success();
  } else if (failed) {
    failed(state->error());
  }
}

}  // namespace

void StorePurchases::PurchasePack(const std::string& sku, const std::string& fromPlc, std::function<void()> success,
                                  std::function<void(const std::string&)> failed) {
  Merovint::Utils::CoroutinesHost::StartCoroutine(StorePurchasesBuy(sku, fromPlc, std::move(success), std::move(failed)));
}

}  // namespace Vorl::UI
