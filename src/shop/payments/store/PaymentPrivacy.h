#pragma once
// The payment-page back-end of the purchase facade: a purchase opens the product's payment page
// in the app's web view, the player pays there, and the server settles the payment and tells the
// outcome with "payment.complete". The client holds no receipt and credits nothing: the coins
// come with the server's status.
//
// What the caller of PurchasePack sees: completed when the server reported success; failed with
// kProcessingErrorText when it reported a failure; failed with kConfirmingText when the page was
// closed (or stayed open past kPageOpenLimitSec) and no answer came within kAnswerAfterCloseSec.
// A success that arrives after that is still honoured: the purchase counts as bought, its
// statistics go out and the facade hears of it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "shop/payments/store/IPayment.h"

namespace Vorl::Network::Events {
struct PaymentPrivacyComplete;
}

namespace Vorl::Payments {

enum class VorlPrivacyStatus { Pending = 0, Complete = 1, Failed = 2 };

// The purchase on the payment page.
struct VorlPrivacyPayment {
  std::string sku;
  VorlPayProduct product;
  VorlPrivacyStatus status = VorlPrivacyStatus::Pending;
};

class PaymentPrivacy : public IPayment, public std::enable_shared_from_this<PaymentPrivacy> {
 public:
  static constexpr float kAnswerAfterCloseSec = 30.0f;
  static constexpr float kPageOpenLimitSec = 900.0f;
  static constexpr const char* kNotFoundText = "PrivacyProduct not found in config";
  static constexpr const char* kProcessingErrorText = "Purchase processing error!";
  static constexpr const char* kGiftFailedText = "failed_purchase";
  static constexpr const char* kRefusedPageText = "The payment page is not on a payment host";

  PaymentPrivacy(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated, Utils::Event<>* onPurchaseSuccess,
                 const bool* verboseLogging, std::weak_ptr<char> facadeLife = {});
  ~PaymentPrivacy() override;

  bool isInitialized() const override { return _initialized; }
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

  void OnPaymentPrivacyComplete(const Network::Events::PaymentPrivacyComplete& event);
  void OnWebViewClose();
  const std::optional<VorlPrivacyPayment>& processingSku() const { return _processingSku; }
  const std::vector<std::string>& subscriptionSkus() const { return _subscriptionSkus; }

  // Payment pages open only as https addresses on the payment hosts of the deployment (plain http
  // only from the machine itself); the hosts come from the settings, never from the server.
  static bool IsAllowedPageUrl(const std::string& url);
  static void SetPageHosts(std::vector<std::string> hosts);

 private:
  engine::Routine WaitForAnswer(std::shared_ptr<VorlPrivacyPayment> payment);
  void Finish(const std::shared_ptr<VorlPrivacyPayment>& payment);
  bool verbose() const { return !_facadeLife.expired() && _verboseLogging && *_verboseLogging; }
  void Raise(Utils::Event<>* event) const {
    if (event && !_facadeLife.expired()) event->Invoke();
  }

  bool _initialized = false;
  bool _listening = false;
  Merovint::Utils::WaitCallbackPtr _storeInitialized;
  Network::BackendConnection* _backendConnection = nullptr;
  std::string _placeFrom;
  Merovint::Utils::WaitCallbackPtr _purchaseSync;
  // The purchase in progress, shared with its wait: a late answer finds the one it belongs to.
  std::shared_ptr<VorlPrivacyPayment> _current;
  // The caller was told already: a late success is honoured without a caller.
  bool _answered = false;
  bool _pageClosed = false;
  double _closedAt = 0;
  std::optional<VorlPrivacyPayment> _processingSku;
  std::vector<std::string> _subscriptionSkus;
  Utils::Event<>* _storeInitializedAction;
  Utils::Event<>* _packsUpdated;
  Utils::Event<>* _onPurchaseSuccess;
  const bool* _verboseLogging;
  std::weak_ptr<char> _facadeLife;
};

}  // namespace Vorl::Payments
