#pragma once
// The back-end of the editions sold through the alternative Android store portal. It buys through
// the portal and has every purchase verified by the backend ("api/payment/ostrelPortal"); what it
// shares with the platform store (the outcome a buyer sees, the pending files, the retries) is
// ReceiptPayments'.
//
// The portal's purchase record is written to its pending file before the portal is asked to
// consume it: a purchase whose file cannot be written stays unconsumed and the portal lists it
// again at the next inventory. A consumption that fails still has the purchase verified (its file
// holds it; the server credits it once). A pending payment ends the buyer with kDeferredText, and a
// product whose earlier purchase is still unconsumed with kRepeatedText; either purchase is listed
// by a later inventory and verified then.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/StorePortal.h"
#include "shop/payments/store/ReceiptPayments.h"

namespace Vorl::Payments {

class PaymentUdp : public ReceiptPayments, public platform::IStorePortalListener {
 public:
  static constexpr const char* kNotInitializedText = "UDP isn't initialized";
  static constexpr const char* kRepeatedText =
      "An earlier purchase of this product is still being processed: it is credited as soon as the server confirms it";

  PaymentUdp(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated, Utils::Event<>* onPurchaseSuccess,
             const bool* verboseLogging, std::weak_ptr<char> facadeLife = {});
  ~PaymentUdp() override;

  bool isInitialized() const override { return _isInitialized && _inventory.has_value(); }
  engine::Routine InitializePurchasing(PurchasingSkus skus) override;
  std::optional<VorlPayProduct> GetStoreProductInfoById(const std::string& skuId) const override;
  std::string GetStoreCurrencyCode() const override;
  bool IsSubscriptionSku(const std::string& sku) const;

  // The portal's callbacks.
  void OnInitialized(const platform::PortalUserInfo& user) override;
  void OnInitializeFailed(const std::string& message) override;
  void OnPurchase(const platform::PortalPurchaseInfo& purchase) override;
  void OnPurchaseFailed(const std::string& message, const platform::PortalPurchaseInfo& purchase) override;
  void OnPurchaseRepeated(const std::string& productId) override;
  void OnPurchasePending(const std::string& message, const platform::PortalPurchaseInfo& purchase) override;
  void OnPurchaseConsumed(const platform::PortalPurchaseInfo& purchase) override;
  void OnPurchaseConsumeFailed(const std::string& message, const platform::PortalPurchaseInfo& purchase) override;
  void OnQueryInventory(const platform::PortalInventory& inventory) override;
  void OnQueryInventoryFailed(const std::string& message) override;

 protected:
  engine::Routine BuyProductById(Merovint::Utils::ProgressStatePtr state, std::string productId) override;
  engine::Routine VerifyPurchase(Merovint::Utils::ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) override;
  void ReleaseStore() override;

 private:
  engine::Routine VerifyPurchaseAndroid(Merovint::Utils::ProgressStatePtr state, UnreleasedPaymentsDataPtr payment);
  // Keeps the purchase's record on disk (once); then, with `consume`, has it consumed and verified
  // after, else verified at once. False when it cannot be kept.
  bool KeepPurchase(const platform::PortalPurchaseInfo& purchase, bool consume);
  // Verifies a kept purchase once its consumption has ended.
  void VerifyKept(const platform::PortalPurchaseInfo& purchase);

  bool _isInitialized = false;
  std::optional<platform::PortalInventory> _inventory;
  // Purchase records kept and waiting for the portal to consume them.
  std::set<std::string> _awaitingConsume;
};

}  // namespace Vorl::Payments
