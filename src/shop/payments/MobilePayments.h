#pragma once
// The one purchase facade through which every selling feature buys for real money. It chooses
// the store back-end at set-up, answers whether the store can sell and what the configured packs
// cost there, and buys one product through the back-end. It shows nothing and credits nothing:
// the back-end has the server verify every purchase, and the server's answer credits it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/config/CoinPacksRefresh.h"
#include "data/player/IStorePurchase.h"
#include "engine/loop/Routine.h"
#include "data/config/BankPackData.h"
#include "progress/pets/PetOfferData.h"
#include "shop/offers/PaymentOffersController.h"
#include "data/config/MagicBoxPackData.h"
#include "data/config/VorlPassPackData.h"
#include "shop/payments/store/PaymentContentStorage.h"
#include "shop/payments/store/IPayment.h"
#include "shop/payments/vip/VipPackData.h"

namespace Vorl {

class PaymentOffersController;
namespace Network {
class BackendConnection;
}
namespace UI {
class UIManager;
}

class MobilePayments : public Config::ICoinPacksRefresh, public IStorePurchase {
 public:
  MobilePayments() = default;
  ~MobilePayments() override;
  MobilePayments(const MobilePayments&) = delete;
  MobilePayments& operator=(const MobilePayments&) = delete;

  // A setting: the facade and its back-ends write their detailed lines (never a receipt).
  bool verboseLogging = false;

  // Also hands the coin-pack reload to the sales' finish routines (one facade at a time).
  void SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager = nullptr,
                         PaymentOffersController* paymentOffersController = nullptr);

  // Chooses and starts the store back-end with the product ids of every selling feature; ends
  // when they are registered (callers wait on storeInitialized or poll isInitialized).
  engine::Routine InitializePurchasing(Payments::PurchasingSkus skus);
  // Logout: the back-end forgets its store and stops verifying this account's purchases.
  void Reset();
  // The back-end lets go of its store for the next set-up of the same sign-in.
  void ResetForNewSetup();

  bool isInitialized() const;
  bool isStoreReady() const override { return isInitialized(); }
  std::optional<Config::ProductsPack> CoinPackOf(const std::string& skuId) const override;
  Utils::Event<>* coinPacksUpdated() override { return &packsUpdated; }
  std::weak_ptr<char> storeLifetime() const override { return _life; }
  // Initialised, and some configured coin pack has a sale bonus.
  bool isSaleActive() const;
  Merovint::Utils::WaitCallbackPtr storeInitialized() const override;
  std::optional<platform::StoreProductMetadata> StoreProductOf(const std::string& skuId) const override;

  std::optional<Payments::VorlPayProduct> GetStoreProductInfoById(const std::string& skuId) const;
  std::string StorePriceOf(const std::string& skuId) const override;
  // The store's currency code; empty when unknown or without a back-end.
  std::string GetStoreCurrencyCode() const;

  // The configured packs with their store data, in configuration order. A failed check reports
  // its error and gives an empty list; a pack the store does not know keeps its place, empty.
  std::vector<Payments::BankPackData> GetPacksData() const;
  std::vector<Payments::VipPackData> GetVipPacksData() const;
  std::vector<Payments::VipPackData> GetSuperVipPacksData() const;
  std::vector<Payments::VipPackData> GetSuperVipSalePacksData() const;
  Payments::VipPackData GetSuperVipTrialPackData() const;
  Payments::VipPackData GetSuperVipSaleTrialPackData() const;
  // The season pass's premium, gift-premium and level packs.
  std::vector<Payments::VorlPassPackData> GetVorlPassPacksData() const override;
  std::vector<Payments::VorlPassPackData> GetVorlPassGiftedPacksData() const override;
  std::vector<Payments::VorlPassLevelsPackData> GetVorlPassLevelsPacksData() const override;
  // The magic boxes and the remarketing box (no initialisation check: an unknown product is
  // reported and left empty), the pay wall's packs and the real-money pet offers.
  std::vector<Payments::MagicBoxPackData> GetMagicBoxPacksData() const override;
  Payments::MagicBoxPackData GetRemarketingBoxPackData() const;
  std::vector<Config::RestrictionPackData> GetRestrictionPackData() const;
  std::vector<PetOfferData> GetPetOffersPacksData() const;

  // The payment offer of one content kind, each pack with its store data (a pack the store does
  // not know keeps its place, empty); none before the store is initialised, an empty offer when
  // the kind has no content.
  template <class TContent, class TPack>
  std::optional<Payments::PaymentOffer<TPack>> GetOffer() const;

  // Buys one product; the caller's task ends as the back-end tells on `state`.
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom) override;
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               std::string source) override;
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               int32_t saleId, std::string source, uint64_t idUserTo) override;

  // Reloads the coin packs from the server and raises packsUpdated; nothing without a back-end.
  engine::Routine UpdatePacks();
  // A finished sale's reload: UpdatePacks.
  engine::Routine RefreshCoinPacks() override { return UpdatePacks(); }

  Utils::Event<> packsUpdated;
  Utils::Event<> storeInitializedAction;
  Utils::Event<> onPurchaseSuccess;

  Payments::IPayment* currentPayments() const { return _currentPayments.get(); }
  // Expires when the facade goes: a listener that outlives it must not reach its events.
  std::weak_ptr<char> lifetime() const { return _life; }

 private:
  std::shared_ptr<Payments::IPayment> _currentPayments;
  Network::BackendConnection* _backendConnection = nullptr;
  UI::UIManager* _uiManager = nullptr;
  PaymentOffersController* _paymentOffersController = nullptr;
  // The back-ends' routines may outlive the facade; they follow this to stop raising its events.
  std::shared_ptr<char> _life = std::make_shared<char>();

  // The report of a payment offer that cannot be priced: the statistic's detail and the log line.
  static void ReportOfferFault(const std::string& detail, const std::string& message);
};

template <class TContent, class TPack>
std::optional<Payments::PaymentOffer<TPack>> MobilePayments::GetOffer() const {
  const std::string packName = Payments::PaymentPackName<TPack>::kName;
  if (!isInitialized()) {
    ReportOfferFault("not_initialized_iap", "Failed to get " + packName + ": not initialized in apps");
    return std::nullopt;
  }
  Payments::PaymentOffer<TPack> offer;
  auto* container = _paymentOffersController ? _paymentOffersController->GetContentContainer<TContent, TPack>() : nullptr;
  if (!container) {
    ReportOfferFault("null_container", "Failed getting " + packName + ", the payment content is null");
    return offer;
  }
  if (!container->content()) {
    ReportOfferFault("null_content", "Content data of PaymentOffer<" + packName + "> is null");
    return offer;
  }
  for (const auto& pack : container->content()->packs) {
    if (auto product = GetStoreProductInfoById(pack.sku)) {
      offer.packs.push_back({pack, product->metadata});
      continue;
    }
    ReportOfferFault("null_store_product - " + pack.sku, "Failed getting " + packName + ", can not get store product info by id " + pack.sku);
    offer.packs.push_back({});
  }
  return offer;
}

}  // namespace Vorl
