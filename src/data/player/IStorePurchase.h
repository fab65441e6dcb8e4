#pragma once
// What a feature that sells one store product of its own needs of the purchase facade: the
// product's price as the store shows it, and the purchase. The facade answers it; the purchase
// is verified by the server, whose answer (or push) credits what was bought, never the caller.

#include <string>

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
};

}  // namespace Vorl
