#pragma once
// What a feature that sells one store product of its own needs of the purchase facade: the
// product's price as the store shows it, and the purchase. The facade answers it; the purchase
// is verified by the server, whose answer (or push) credits what was bought, never the caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "data/config/MagicBoxPackData.h"
#include "data/config/VorlPassPackData.h"
#include "engine/loop/Routine.h"
#include "net/records/ProductType.h"
#include "net/records/StoreProductRecords.h"
#include "platform/PlatformStore.h"

namespace Vorl {

class PlayerStats;

// Mirrors one product of a verified purchase on the player, never coins: the verification's
// status carries the new balance, and adding them here would count them twice. False when
// nothing was added.
bool MirrorPurchasedProduct(PlayerStats& player, ProductType type, int64_t count);

class IStorePurchase {
 public:
  // The failure of a purchase asked for before the store has started.
  static constexpr const char* kNotInitializedText = "In-app purchasing is not initialized";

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
  // The same for another player (`idUserTo`, 0 for the buyer) and from a sale (`saleId`, 0 for
  // none). A store that cannot buy for another player fails such a purchase.
  virtual engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                                       int32_t saleId, std::string source, uint64_t idUserTo) {
    (void)saleId;
    if (idUserTo != 0) {
      state->OnFailed("The store cannot buy for another player");
      co_return;
    }
    co_await PurchasePack(std::move(state), std::move(skuId), std::move(placeFrom), std::move(source));
  }

  // What a feature that shows one of the bank's coin packs needs besides: whether the store has
  // started, the configured coin pack of a product (none when the configuration has none), and
  // the event raised when the coin packs are reloaded, alive while `storeLifetime` is.
  virtual bool isStoreReady() const { return false; }
  virtual std::optional<Config::ProductsPack> CoinPackOf(const std::string& /*skuId*/) const { return std::nullopt; }
  virtual Utils::Event<>* coinPacksUpdated() { return nullptr; }
  virtual std::weak_ptr<char> storeLifetime() const { return {}; }

  // Ends once the store has started; none without a store back-end.
  virtual Merovint::Utils::WaitCallbackPtr storeInitialized() const { return nullptr; }
  // The store's data of a product (its price text and decimal price); none while the store does
  // not know it.
  virtual std::optional<platform::StoreProductMetadata> StoreProductOf(const std::string& /*skuId*/) const { return std::nullopt; }

  // The configured packs of the features that sell through the store, each with the store's data
  // of its product, in configuration order (a pack the store does not know keeps its place,
  // empty): the season pass's premium, gift-premium and level packs and the magic boxes.
  virtual std::vector<Payments::VorlPassPackData> GetVorlPassPacksData() const { return {}; }
  virtual std::vector<Payments::VorlPassPackData> GetVorlPassGiftedPacksData() const { return {}; }
  virtual std::vector<Payments::VorlPassLevelsPackData> GetVorlPassLevelsPacksData() const { return {}; }
  virtual std::vector<Payments::MagicBoxPackData> GetMagicBoxPacksData() const { return {}; }
};

}  // namespace Vorl
