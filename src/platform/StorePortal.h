#pragma once
// The alternative Android store portal as its SDK presents it to an app. A desktop has none: this
// stand-in behaves as the portal does for the app and for a test. It sells the catalogue of the
// platform store stand-in's settings (PlatformStore::Settings: products, currency, key), keeps
// every purchase that the app has not consumed in a file of its own (so a purchase paid while the
// app was killed, or whose consumption failed, is listed again by the next inventory, as the
// portal does), and gives each purchase an order query token the verifying server can check: the
// signature of the purchase record with the settings' key. Without settings it answers that the
// portal is unavailable.
// What the next purchases do is scripted (`Script()`); by default they complete.
// Callbacks arrive on the main thread, one frame after the call, as the SDK delivers them.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct PortalProductInfo {
  std::string productId;
  std::string priceText;
  std::string currencyCode;
  std::string title;
  // The price in millionths of the currency unit.
  int64_t priceAmountMicros = 0;
};

struct PortalPurchaseInfo {
  std::string productId;
  // The portal's purchase record as JSON text: {"TransactionID", "orderId", "packageName",
  // "productId", "purchaseTime", "purchaseToken"}.
  std::string purchaseJson;
  std::string orderQueryToken;
};

struct PortalUserInfo {
  std::string channel;
};

struct PortalInventory {
  std::map<std::string, PortalProductInfo> productInfos;
  std::vector<std::string> products;
  // Purchases the app has not consumed yet.
  std::vector<PortalPurchaseInfo> purchases;
};

class IStorePortalListener {
 public:
  virtual ~IStorePortalListener() = default;
  virtual void OnInitialized(const PortalUserInfo& user) = 0;
  virtual void OnInitializeFailed(const std::string& message) = 0;
  virtual void OnPurchase(const PortalPurchaseInfo& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& message, const PortalPurchaseInfo& purchase) = 0;
  // The product has a purchase the app has not consumed yet.
  virtual void OnPurchaseRepeated(const std::string& productId) = 0;
  // The payment waits for confirmation; once it is confirmed, the inventory lists the purchase.
  virtual void OnPurchasePending(const std::string& message, const PortalPurchaseInfo& purchase) = 0;
  virtual void OnPurchaseConsumed(const PortalPurchaseInfo& purchase) = 0;
  virtual void OnPurchaseConsumeFailed(const std::string& message, const PortalPurchaseInfo& purchase) = 0;
  virtual void OnQueryInventory(const PortalInventory& inventory) = 0;
  virtual void OnQueryInventoryFailed(const std::string& message) = 0;
};

class StorePortal {
 public:
  enum class Outcome { Complete, Cancel, Fail, Pending };
  struct PurchaseScript {
    // Taken one per purchase; empty: Complete.
    std::deque<Outcome> next;
    // The next consumptions fail, one per purchase.
    int consumeFailures = 0;
    // The next inventory queries fail.
    int inventoryFailures = 0;
  };

  // The listener is held weakly: one that is gone hears nothing.
  static void Initialize(std::weak_ptr<IStorePortalListener> listener);
  static void QueryInventory();
  // The developer payload is the app's; the portal keeps it with the purchase.
  static void Purchase(const std::string& productId, const std::string& developerPayload);
  static void ConsumePurchase(const PortalPurchaseInfo& purchase);
  static void ConsumePurchases(const std::vector<PortalPurchaseInfo>& purchases);

  static PurchaseScript& Script();
  // Pending payments are confirmed: the next inventory lists them.
  static void ConfirmPendingPurchases();
  // Purchases not consumed yet (pending ones included), for tests.
  static int UnconsumedCount();
  static void ResetForTests();
};

}  // namespace platform
