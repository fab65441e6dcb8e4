#pragma once
// The phone's app store as the in-app purchase package presents it. A desktop has none: this
// stand-in behaves as the store does for the app and for a test. It sells the products of its
// catalogue (prices in the player's currency), keeps every transaction in a file of its own until
// the app confirms it (so a purchase paid while the app was closed, or killed before it confirmed,
// is delivered again at the next initialisation, as a real store does), and signs each purchase
// with a key from its settings, which the verifying server holds too. It never carries a key of
// its own: without settings it answers that purchasing is unavailable.
//
// Settings come from a test (`Settings()`) or from the JSON file named by VORL_STORE_SETTINGS
// (the run command's sandbox writes one with a fresh key each run):
//   {"signingKey": "...", "packageName": "...", "currency": "EUR", "priceFormat": "{0} €",
//    "products": [{"id": "coins.100", "price": 1.99, "title": "...", "description": "..."}]}
// What the next purchases do is scripted (`Script()`); by default they complete.
// Callbacks arrive on the main thread, one frame after the call, as the package delivers them.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class StoreProductType { Consumable, Subscription };

struct StoreProductDefinition {
  std::string id;
  // The id the store knows the product by (the same text here).
  std::string storeSpecificId;
  StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
};

struct StoreProduct {
  StoreProductDefinition definition;
  StoreProductMetadata metadata;
  bool availableToPurchase = true;
  // The receipt of the purchase being delivered (JSON: Store, TransactionID, Payload); empty
  // on a product of the catalogue.
  std::string receipt;
  std::string transactionID;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// What the app answers a delivered purchase: Complete lets the store finish (and consume) the
// transaction; Pending keeps it until the app calls ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreController;

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<StoreController> controller) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason, const std::string& message) = 0;
  // The payment waits for the player's bank or a parent's approval; the purchase is delivered
  // through ProcessPurchase when it completes, maybe in a later run.
  virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

// The initialised store: its products and the buying.
class StoreController {
 public:
  struct Impl;
  explicit StoreController(std::shared_ptr<Impl> impl);
  ~StoreController();

  // In the order the products were registered.
  const std::vector<StoreProduct>& products() const;
  const StoreProduct* WithId(const std::string& productId) const;
  // `accountId` names the app's account the purchase is for: the store keeps it with the
  // transaction and signs it into the purchase data ("obfuscatedAccountId"), however late the
  // purchase is delivered.
  void InitiatePurchase(const std::string& productId, const std::string& accountId = {});
  // Finishes a transaction the app answered Pending for; consumables can be bought again.
  void ConfirmPendingPurchase(const StoreProduct& purchased);

 private:
  std::shared_ptr<Impl> _impl;
};

class PlatformStore {
 public:
  struct CatalogProduct {
    std::string id;
    double price = 0;
    std::string title;
    std::string description;
  };
  struct StoreSettings {
    std::string signingKey;
    std::string packageName = "vorlroom.app";
    std::string currency = "USD";
    // "{0}" is the price with two decimals.
    std::string priceFormat = "${0}";
    std::vector<CatalogProduct> products;
    // The store's own file of unfinished transactions; empty: "storeTransactions.json" in the
    // persistent data folder.
    std::string transactionsFile;
  };
  enum class Outcome { Complete, Cancel, Fail, Deferred };
  struct PurchaseScript {
    // Taken one per purchase; empty: Complete.
    std::deque<Outcome> next;
  };

  // Registers the products and starts initialising; the outcome reaches the listener next frame.
  // The listener is held weakly: one that is gone hears nothing.
  static void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<StoreProductDefinition> products);

  // The settings in force: a test's, else those of VORL_STORE_SETTINGS (read once), else none.
  static std::optional<StoreSettings>& Settings();
  static PurchaseScript& Script();
  // A deferred payment completes: delivered now to the initialised store's listener, or at the
  // next initialisation.
  static void CompleteDeferredPurchases();
  // A purchase completed while the app was closed (on another device, or a deferred payment):
  // it is written to the store's file and delivered at the next initialisation.
  static void CompleteOutsideApp(const std::string& productId);
  // Transactions not yet finished (delivered or not), for tests.
  static int UnfinishedCount();
  // Signs purchase data as the store does (the verifying server recomputes it).
  static std::string Sign(const std::string& key, const std::string& purchaseData);
  static void ResetForTests();
};

}  // namespace platform
