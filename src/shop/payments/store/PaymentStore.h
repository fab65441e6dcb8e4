#pragma once
// The platform-store back-end of the purchase facade. It registers the configured products with
// the store, buys one product at a time and never credits anything itself: the store's receipt is
// written to a pending-purchase file, and only then is the store told the purchase is complete;
// the receipt then goes to the backend for verification, and a purchase whose verification fails
// stays pending and is retried, with a growing delay, for as long as this back-end serves the
// signed-in account (across restarts through the files).
//
// What the caller of PurchasePack sees: completed when the server accepted the purchase or reports
// it as credited before ("Duplicate": credited, so it completes too); failed with the store's
// reason (cancelled, declined, unavailable), with kDeferredText for a payment the store holds
// back, with kBusyText while another purchase runs, or with kVerifyingText when the server has not
// confirmed the purchase within kVerificationWaitSec (it stays pending and is credited later).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "platform/PlatformStore.h"
#include "shop/payments/store/IPayment.h"
#include "shop/payments/store/UnreleasedPayments.h"

namespace Vorl::Payments {

class PaymentStore : public IPayment, public platform::IStoreListener, public std::enable_shared_from_this<PaymentStore> {
 public:
  static constexpr int maxAttemps = 5;
  static constexpr float hoverDelaySec = 1.0f;
  static constexpr float longDelaySec = 60.0f;
  // The retry delay after a failed verification starts here and doubles up to longDelaySec.
  static constexpr float firstRetryDelaySec = 2.0f;
  // How long a buying caller waits for the server's answer (also through retries).
  static constexpr float kVerificationWaitSec = 30.0f;
  static constexpr const char* kNotInitializedText = "In-app purchasing is not initialized";
  static constexpr const char* kUnavailableText =
      "Not purchasing product, either is not found or is not available for purchase";
  static constexpr const char* kBusyText = "Another purchase is in progress";
  static constexpr const char* kDeferredText = "The payment is pending: the purchase completes when the store confirms it";
  static constexpr const char* kVerifyingText =
      "The payment went through and is being verified: it is credited as soon as the server confirms it";
  static constexpr const char* kNotSavedText =
      "The purchase could not be saved on this device: the store hands it over again at the next start";
  static constexpr const char* kLoggedOutText = "The purchase is kept and verified at the next sign-in";
  static constexpr const char* kDuplicateText = "Duplicate";

  // The facade's three notifications, raised in this order of construction.
  // The pointers belong to the facade, which `facadeLife` follows: a back-end whose routines
  // outlive the facade raises nothing.
  PaymentStore(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated, Utils::Event<>* onPurchaseSuccess,
               const bool* verboseLogging, std::weak_ptr<char> facadeLife = {});
  ~PaymentStore() override;

  bool isInitialized() const override;
  Merovint::Utils::WaitCallbackPtr storeInitialized() const override { return _storeInitialized; }
  void SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager,
                         PaymentOffersController* paymentOffersController) override;
  engine::Routine InitializePurchasing(PurchasingSkus skus) override;
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               int32_t saleId, std::string source, uint64_t idUserTo) override;
  std::optional<VorlPayProduct> GetStoreProductInfoById(const std::string& skuId) const override;
  std::string GetStoreCurrencyCode() const override;
  engine::Routine UpdatePacks() override;
  void Reset() override;

  // The store's callbacks.
  void OnInitialized(std::shared_ptr<platform::StoreController> controller) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchased) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason,
                        const std::string& message) override;
  void OnPurchaseDeferred(const platform::StoreProduct& product) override;

  // The pending purchases (none before the store has initialised).
  const UnreleasedPayments* unreleasedPayments() const { return _unreleasedPayments.get(); }
  int attempts() const { return _attempts; }
  bool wasShowedError() const { return _wasShowedError; }
  // The store handle is the process's: tests drop it between cases.
  static void ForgetStoreForTests();
  // Reloads the coin packs into the configuration and raises `packsUpdated`; a failure is
  // reported and keeps the old packs.
  static engine::Routine ReloadCoinPacks(Network::BackendConnection* backendConnection, Utils::Event<>* packsUpdated,
                                         bool verbose);
  // The statistics of a bought product: its price after the commissions, to the event log and,
  // unless it is a subscription, to the attribution and analytics services.
  static void SendPurchaseStatisticsFor(const VorlPayProduct& product, const std::string& sku,
                                        const std::string& transactionID, const std::string& placeFrom,
                                        const std::vector<std::string>& subscriptionSkus);
  // Percent of the region's commission, 0 when the configuration names none.
  static int32_t GetComission(const std::string& countryId);
  // The price after the region's and the store's commissions.
  static double AdjustedPrice(double price, int32_t regionPercent, int32_t storePercent);

 private:
  engine::Routine BuyProductById(Merovint::Utils::ProgressStatePtr state, std::string productId);
  engine::Routine TryReleasePurchaseByServer(UnreleasedPaymentsDataPtr record);
  engine::Routine VerifyPurchase(Merovint::Utils::ProgressStatePtr state, UnreleasedPaymentsDataPtr payment);
  void FinishVerification(const Merovint::Utils::ProgressStatePtr& state, const std::string& purchaseInfo);
  void ShowCantPurchaseDialog(const std::string& purchaseInfo, const std::string& sku);
  void SendPurchaseStatistics(const VorlPayProduct& product, const std::string& sku, const std::string& transactionID);
  void RunUnreleasedPurchasesCheck();
  static engine::Routine UnreleasedPurchasesLoop(std::weak_ptr<PaymentStore> self, uint64_t generation);
  bool verbose() const { return FacadeAlive() && _verboseLogging && *_verboseLogging; }
  bool FacadeAlive() const { return !_facadeLife.expired(); }
  void Raise(Utils::Event<>* event) const {
    if (event && FacadeAlive()) event->Invoke();
  }

  Merovint::Utils::WaitCallbackPtr _storeInitialized;
  std::unique_ptr<UnreleasedPayments> _unreleasedPayments;
  Network::BackendConnection* _backendConnection = nullptr;
  UI::UIManager* _uiManager = nullptr;
  bool _wasShowedError = false;
  Merovint::Utils::WaitCallbackPtr _purchaseSync;
  std::string _purchaseError;
  bool _purchaseRunning = false;
  int _attempts = 0;
  bool _failedAttempsExceeded = false;
  float _retryDelaySec = firstRetryDelaySec;
  bool _lastRetryFailed = false;
  std::string _placeFrom;
  std::vector<std::string> subscriptionSkus;
  // Ends the retry loop of an earlier sign-in.
  uint64_t _generation = 0;
  Utils::Event<>* _storeInitializedAction;
  Utils::Event<>* _packsUpdated;
  Utils::Event<>* _onPurchaseSuccess;
  const bool* _verboseLogging;
  std::weak_ptr<char> _facadeLife;
};

}  // namespace Vorl::Payments
