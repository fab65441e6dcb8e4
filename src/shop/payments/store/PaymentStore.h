#pragma once
// The platform-store back-end of the purchase facade. It registers the configured products with
// the store and buys through it; the store's receipt is written to a pending-purchase file, and
// only then is the store told the purchase is complete; the receipt then goes to the backend
// ("api/payment/googlePlay") for verification. What it shares with the other receipt back-ends
// (the outcome a buyer sees, the files, the retries) is ReceiptPayments'.

#include <memory>
#include <string>

#include "data/player/IStorePurchase.h"
#include "platform/PlatformStore.h"
#include "shop/payments/store/ReceiptPayments.h"

namespace Vorl::Payments {

class PaymentStore : public ReceiptPayments, public platform::IStoreListener {
 public:
  static constexpr const char* kNotInitializedText = IStorePurchase::kNotInitializedText;
  static constexpr const char* kUnavailableText =
      "Not purchasing product, either is not found or is not available for purchase";

  PaymentStore(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated, Utils::Event<>* onPurchaseSuccess,
               const bool* verboseLogging, std::weak_ptr<char> facadeLife = {});
  ~PaymentStore() override;

  bool isInitialized() const override;
  engine::Routine InitializePurchasing(PurchasingSkus skus) override;
  std::optional<VorlPayProduct> GetStoreProductInfoById(const std::string& skuId) const override;
  std::string GetStoreCurrencyCode() const override;

  // The store's callbacks.
  void OnInitialized(std::shared_ptr<platform::StoreController> controller) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchased) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason,
                        const std::string& message) override;
  void OnPurchaseDeferred(const platform::StoreProduct& product) override;

  // The store handle is the process's: tests drop it between cases.
  static void ForgetStoreForTests();

 protected:
  engine::Routine BuyProductById(Merovint::Utils::ProgressStatePtr state, std::string productId) override;
  engine::Routine VerifyPurchase(Merovint::Utils::ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) override;
  void ReleaseStore() override;

 private:
  engine::Routine VerifyPurchaseAndroid(Merovint::Utils::ProgressStatePtr state, UnreleasedPaymentsDataPtr payment);
};

}  // namespace Vorl::Payments
