#pragma once
// What the store back-ends that hand the backend a receipt share: a purchase at a time, the
// pending-purchase files, the first verification right after the store hands a receipt over, the
// retry loop that runs for as long as the back-end serves the signed-in account (across restarts
// through the files), the finish step, the can't-purchase dialog, the coin-pack reload and the
// purchase statistics. A back-end adds how it buys, how it asks the backend to verify, and its
// store's product data.
//
// Nothing is credited on the client: a receipt is written durably to its pending file before the
// store is told the purchase is done, and only the server's answer releases it.
//
// What the caller of PurchasePack sees: completed when the server accepted the purchase or reports
// it as credited before ("Duplicate": credited, so it completes too); failed with the store's
// reason (cancelled, declined, unavailable), with kDeferredText for a payment the store holds
// back, with kBusyText while another purchase runs, or with kVerifyingText when the server has not
// confirmed the purchase within kVerificationWaitSec (it stays pending and is credited later);
// failed with kLoggedOutText when its account signed out meanwhile, or with kConfirmingText when
// purchases were set up again in the same sign-in (the new set-up verifies it at once).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "shop/payments/store/IPayment.h"
#include "shop/payments/store/UnreleasedPayments.h"

namespace Vorl::Payments {

class ReceiptPayments : public IPayment, public std::enable_shared_from_this<ReceiptPayments> {
 public:
  static constexpr int maxAttemps = 5;
  // After a verification that ended the purchase: the next one the next frame.
  static constexpr float shortDelaySec = 0.0f;
  static constexpr float hoverDelaySec = 1.0f;
  static constexpr float longDelaySec = 60.0f;
  // The retry delay after a verification the server did not answer starts here and doubles up to
  // longDelaySec.
  static constexpr float firstRetryDelaySec = 2.0f;
  // How long a buying caller waits for the server's answer (also through retries).
  static constexpr float kVerificationWaitSec = 30.0f;
  static constexpr const char* kBusyText = "Another purchase is in progress";
  static constexpr const char* kDeferredText = "The payment is pending: the purchase completes when the store confirms it";
  static constexpr const char* kVerifyingText =
      "The payment went through and is being verified: it is credited as soon as the server confirms it";
  static constexpr const char* kNotSavedText =
      "The purchase could not be saved on this device: the store hands it over again at the next start";
  static constexpr const char* kLoggedOutText = "The purchase is kept and verified at the next sign-in";
  static constexpr const char* kDuplicateText = "Duplicate";
  // The server answered and refused the receipt: asking again at once is cheap and the player
  // hears of it in seconds; only a server that did not answer is asked later and later.
  static constexpr const char* kRefusedText = "Server didn't accept purchase";

  // `logTag` names the back-end in its log lines. The facade's three notifications: their
  // pointers belong to the facade, which `facadeLife` follows, so a back-end whose routines
  // outlive the facade raises nothing.
  ReceiptPayments(std::string logTag, Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated,
                  Utils::Event<>* onPurchaseSuccess, const bool* verboseLogging, std::weak_ptr<char> facadeLife);
  ~ReceiptPayments() override;

  Merovint::Utils::WaitCallbackPtr storeInitialized() const override { return _storeInitialized; }
  void SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager,
                         PaymentOffersController* paymentOffersController) override;
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               int32_t saleId, std::string source, uint64_t idUserTo) override;
  engine::Routine UpdatePacks() override;
  // Both let go of the store and end this back-end's verifications; a waiting buyer hears that
  // its purchase is kept for the next sign-in, or, when a new back-end of the same sign-in takes
  // over and verifies it at once, that its payment is being confirmed.
  void Reset() final;
  void ResetForNewSetup() final;

  // The pending purchases (none before the store has initialised).
  const UnreleasedPayments* unreleasedPayments() const { return _unreleasedPayments.get(); }
  int attempts() const { return _attempts; }
  bool wasShowedError() const { return _wasShowedError; }

  // Reloads the coin packs into the configuration and raises `packsUpdated` while its owner,
  // `ownerLife`, still lives (the owner may go while the packs are on their way); a failure is
  // reported and keeps the old packs.
  static engine::Routine ReloadCoinPacks(Network::BackendConnection* backendConnection, Utils::Event<>* packsUpdated,
                                         std::weak_ptr<char> ownerLife, bool verbose);
  // The statistics of a bought product: its price after the commissions, to the event log and,
  // unless it is a subscription, to the attribution and analytics services.
  static void SendPurchaseStatisticsFor(const VorlPayProduct& product, const std::string& sku,
                                        const std::string& transactionID, const std::string& placeFrom,
                                        const std::vector<std::string>& subscriptionSkus);
  // Percent of the region's commission, 0 when the configuration names none.
  static int32_t GetComission(const std::string& countryId);
  // The price after the region's and the store's commissions.
  static double AdjustedPrice(double price, int32_t regionPercent, int32_t storePercent);
  // Whether purchases are verified as made in a developer build (the build decides it alone).
  static bool SandboxPurchases();

 protected:
  // Asks the store to buy; ends with the store's failure on `state`, or none once the store has
  // handed the receipt over.
  virtual engine::Routine BuyProductById(Merovint::Utils::ProgressStatePtr state, std::string productId) = 0;
  // Sends the pending purchase to the backend; ends with no error when the server accepted it,
  // kDuplicateText when it had credited it before, else the reason.
  virtual engine::Routine VerifyPurchase(Merovint::Utils::ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) = 0;

  // The server's answer to a verification, set on `state`: the request's error, kDuplicateText,
  // the refusal, or none; then the state completes.
  static void SettleVerification(Merovint::Utils::ProgressState& state, bool requestFailed, const std::string& requestError,
                                 bool accepted, bool duplicate);
  // The store stands: reads the pending files of the signed-in account and starts the retry loop.
  void RunUnreleasedPurchasesCheck();
  // A receipt the store handed over, written to its pending file; none when it cannot be written
  // (the waiting buyer is then told kNotSavedText and the store must keep the purchase).
  UnreleasedPaymentsDataPtr KeepReceipt(const std::string& receipt, const std::string& sku, const std::string& orderQueryToken);
  // The first verification of a kept receipt, on the task host.
  void StartVerification(UnreleasedPaymentsDataPtr record);
  // The store failed or held back the purchase of `sku`: its records without a receipt go, and
  // the buying routine hears `error` when it waits for that product.
  void ReleaseBuyer(const std::string& sku, const std::string& error);
  void EndStorePurchase(const std::string& sku, const std::string& error);
  // Lets go of the store's handles.
  virtual void ReleaseStore() = 0;
  // Ends the verifications and the retry loop of this back-end and tells every waiting buyer
  // `buyerText`.
  void EndSignIn(const char* buyerText);
  void LogInfo(const std::string& message) const;
  void LogFault(const std::string& message) const;
  bool verbose() const { return FacadeAlive() && _verboseLogging && *_verboseLogging; }
  bool FacadeAlive() const { return !_facadeLife.expired(); }
  void Raise(Utils::Event<>* event) const {
    if (event && FacadeAlive()) event->Invoke();
  }
  uint64_t SignedInUserId() const;

  Merovint::Utils::WaitCallbackPtr _storeInitialized;
  std::unique_ptr<UnreleasedPayments> _unreleasedPayments;
  Network::BackendConnection* _backendConnection = nullptr;
  UI::UIManager* _uiManager = nullptr;
  Merovint::Utils::WaitCallbackPtr _purchaseSync;
  // The product the waiting buyer asked the store for: only the store's word on that product
  // releases the buyer (an earlier, deferred purchase may be delivered meanwhile).
  std::string _purchaseSku;
  std::string _purchaseError;
  bool _purchaseRunning = false;
  std::string _placeFrom;
  std::vector<std::string> subscriptionSkus;
  Utils::Event<>* _storeInitializedAction;
  Utils::Event<>* _packsUpdated;
  Utils::Event<>* _onPurchaseSuccess;

 private:
  engine::Routine TryReleasePurchaseByServer(UnreleasedPaymentsDataPtr record);
  void FinishVerification(const Merovint::Utils::ProgressStatePtr& state, const std::string& purchaseInfo);
  void ShowCantPurchaseDialog(const std::string& purchaseInfo, const std::string& sku);
  void SendPurchaseStatistics(const VorlPayProduct& product, const std::string& sku, const std::string& transactionID);
  static engine::Routine UnreleasedPurchasesLoop(std::weak_ptr<ReceiptPayments> self, uint64_t generation);

  std::string _logTag;
  bool _wasShowedError = false;
  int _attempts = 0;
  bool _failedAttempsExceeded = false;
  float _retryDelaySec = firstRetryDelaySec;
  bool _lastRetryFailed = false;
  // Ends the retry loop of an earlier sign-in.
  uint64_t _generation = 0;
  const bool* _verboseLogging;
  std::weak_ptr<char> _facadeLife;
};

}  // namespace Vorl::Payments
