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
#include "engine/loop/Routine.h"
#include "shop/payments/bank/BankPackData.h"
#include "shop/payments/pass/VorlPassPackData.h"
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

class MobilePayments {
 public:
  MobilePayments() = default;
  ~MobilePayments();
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

  bool isInitialized() const;
  // Initialised, and some configured coin pack has a sale bonus.
  bool isSaleActive() const;
  Merovint::Utils::WaitCallbackPtr storeInitialized() const;

  std::optional<Payments::VorlPayProduct> GetStoreProductInfoById(const std::string& skuId) const;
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
  std::vector<Payments::VorlPassPackData> GetVorlPassPacksData() const;
  std::vector<Payments::VorlPassPackData> GetVorlPassGiftedPacksData() const;
  std::vector<Payments::VorlPassLevelsPackData> GetVorlPassLevelsPacksData() const;

  // Buys one product; the caller's task ends as the back-end tells on `state`.
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom);
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               std::string source);
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               int32_t saleId, std::string source, uint64_t idUserTo);

  // Reloads the coin packs from the server and raises packsUpdated; nothing without a back-end.
  engine::Routine UpdatePacks();

  Utils::Event<> packsUpdated;
  Utils::Event<> storeInitializedAction;
  Utils::Event<> onPurchaseSuccess;

  Payments::IPayment* currentPayments() const { return _currentPayments.get(); }

 private:
  std::shared_ptr<Payments::IPayment> _currentPayments;
  Network::BackendConnection* _backendConnection = nullptr;
  UI::UIManager* _uiManager = nullptr;
  PaymentOffersController* _paymentOffersController = nullptr;
  bool _installed = false;
  // The back-ends' routines may outlive the facade; they follow this to stop raising its events.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
