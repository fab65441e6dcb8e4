#pragma once
// What a feature that sells one store product of its own needs of the purchase facade: the
// product's price as the store shows it, and the purchase. The facade answers it; the purchase
// is verified by the server, whose answer (or push) credits what was bought, never the caller.

#include <string>
#include <utility>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class IStorePurchase {
 public:
  virtual ~IStorePurchase() = default;
  // The store's price text of the product; empty while the store does not know it.
  virtual std::string StorePriceOf(const std::string& skuId) const = 0;
  // Buys one product; `state` ends as the store and the server's verification tell.
  virtual engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom) = 0;
  // The same, with the sale's source for the purchase statistics.
  virtual engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                                       std::string source) {
    (void)source;
    return PurchasePack(std::move(state), std::move(skuId), std::move(placeFrom));
  }
  // The store has registered its products and can sell.
  virtual bool isStoreReady() const { return false; }
};

}  // namespace Vorl
