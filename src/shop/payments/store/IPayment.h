#pragma once
// The store back-end behind the purchase facade, the store's data of one product, and the product
// ids the facade registers with the store.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "platform/PlatformStore.h"

namespace Vorl {
class PaymentOffersController;
namespace Network {
class BackendConnection;
}
namespace UI {
class UIManager;
}
}  // namespace Vorl

namespace Vorl::Payments {

// What the store tells of a product: its price as the store formats it, its texts and currency
// (the platform store's own record; the other back-ends fill it from their products).
using StoreProductMetadata = platform::StoreProductMetadata;

// The store's data of one product.
struct VorlPayProduct {
  StoreProductMetadata metadata;
  // Set only for a platform-store product.
  std::string definitionId;
  std::string storeSpecificId;
  bool isSubscription = false;
  std::string receipt;
};

// The product ids registered with the store, list by list, as start-up gathers them.
struct PurchasingSkus {
  std::vector<std::string> skuIds;
  std::vector<std::string> skuVipIds;
  std::vector<std::string> skuSuperVipIds;
  std::string skuSuperTrialVipId;
  std::vector<std::string> skuSuperVipSaleIds;
  std::string skuSuperTrialSaleVipId;
  std::vector<std::string> skuMagicBoxIds;
  std::vector<std::string> niceOffers;
  std::vector<std::string> vorlPassPacks;
  std::vector<std::string> vorlPassLevelsPacks;
  std::vector<std::string> skuValueOffers;
  std::vector<std::string> skuRestrictions;
  std::vector<std::string> skuTripleOffers;
  std::vector<std::string> skuPetOffers;
  std::vector<std::string> skuRichEffectOffers;
  std::vector<std::string> skuPaymentOffers;
  std::vector<std::string> skuStoryEnergyPacks;
  // The packs of the event's single and multiple offers.
  std::vector<std::string> skuEventContestOffers;
};

class IPayment {
 public:
  virtual ~IPayment() = default;
  // The store can sell (its product data is loaded).
  virtual bool isInitialized() const = 0;
  // Continued once when the store has initialised; Reset re-arms it.
  virtual Merovint::Utils::WaitCallbackPtr storeInitialized() const = 0;
  virtual void SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager,
                                 PaymentOffersController* paymentOffersController) = 0;
  virtual engine::Routine InitializePurchasing(PurchasingSkus skus) = 0;
  // Ends with no error on `state` when the purchase was bought and verified, else with the reason.
  virtual engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                                       int32_t saleId, std::string source, uint64_t idUserTo) = 0;
  virtual std::optional<VorlPayProduct> GetStoreProductInfoById(const std::string& skuId) const = 0;
  virtual std::string GetStoreCurrencyCode() const = 0;
  virtual engine::Routine UpdatePacks() = 0;
  // The account signed out: what its buyers wait for stays for its next sign-in.
  virtual void Reset() = 0;
  // A new back-end takes over within the same sign-in (start-up sets purchases up again after a
  // maintenance break or a lost connection): a waiting buyer's payment goes on there at once.
  virtual void ResetForNewSetup() { Reset(); }

  // What a buyer hears while its payment is being confirmed.
  static constexpr const char* kConfirmingText =
      "The payment is being confirmed: it is credited as soon as the server confirms it";
};

}  // namespace Vorl::Payments
