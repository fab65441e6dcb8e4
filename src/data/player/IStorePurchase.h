#pragma once
// What a feature that sells one store product of its own needs of the purchase facade: the
// product's price as the store shows it, and the purchase. The facade answers it; the purchase
// is verified by the server, whose answer (or push) credits what was bought, never the caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/ProductType.h"
#include "net/records/StoreProductRecords.h"

namespace Vorl {

class PlayerStats;

// Mirrors one product of a verified purchase on the player, never coins: the verification's
// status carries the new balance, and adding them here would count them twice. False when
// nothing was added.
bool MirrorPurchasedProduct(PlayerStats& player, ProductType type, int64_t count);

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

  // What a feature that shows one of the bank's coin packs needs besides: whether the store has
  // started, the configured coin pack of a product (none when the configuration has none), and
  // the event raised when the coin packs are reloaded, alive while `storeLifetime` is.
  virtual bool isStoreReady() const { return false; }
  virtual std::optional<Config::ProductsPack> CoinPackOf(const std::string& /*skuId*/) const { return std::nullopt; }
  virtual Utils::Event<>* coinPacksUpdated() { return nullptr; }
  virtual std::weak_ptr<char> storeLifetime() const { return {}; }
};

}  // namespace Vorl
