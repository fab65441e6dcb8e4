/*
 * Registers the configured product ids with the platform store, buys through it and has the
 * resulting receipts verified by the backend. InitializePurchasing only starts the store; the
 * controller arrives in OnInitialized and goes into one process-wide handle that the lookups and
 * purchases read. BuyProductById then starts a purchase and sleeps on _purchaseSync until a store
 * callback reports the outcome. Verification is a separate path: ProcessPurchase keeps the receipt
 * as a record first, and VerifyPurchaseAndroid later unpacks that record and sends it, possibly in
 * another session than the one that paid.
 */
#include "shop/payments/store/PaymentStore.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "shop/payments/store/StoreReceiptRecords.h"

namespace Vorl::Payments {

using Merovint::Utils::ProgressStatePtr;
using Merovint::Utils::WaitCallback;

namespace {

// One store per process, as the package has it.
std::shared_ptr<platform::StoreController>& StoreHandle() {
  // The static lives until the process ends, so the controller outlives the PaymentStore that
  // received it, and a new instance finds it here until ReleaseStore or ForgetStoreForTests
  // empties it.
  static std::shared_ptr<platform::StoreController> handle;
  return handle;
}

// Gives callers a VorlPayProduct of their own instead of a pointer into the controller's products,
// which would not outlast a reset of the handle.
VorlPayProduct ProductFromStore(const platform::StoreProduct& p) {
  VorlPayProduct product;
  product.metadata = p.metadata;
  product.definitionId = p.definition.id;
  product.storeSpecificId = p.definition.storeSpecificId;
  product.isSubscription = p.definition.type == platform::StoreProductType::Subscription;
  product.receipt = p.receipt;
  return product;
}

}  // namespace

PaymentStore::PaymentStore(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated,
                           Utils::Event<>* onPurchaseSuccess, const bool* verboseLogging, std::weak_ptr<char> facadeLife)
    : ReceiptPayments("PaymentStore", storeInitializedAction, packsUpdated, onPurchaseSuccess, verboseLogging,
                      std::move(facadeLife)) {}

PaymentStore::~PaymentStore() = default;

// Both halves are needed: the handle can be left over from an earlier instance while this one has
// no _unreleasedPayments yet, and without those a delivered receipt could not be kept.
bool PaymentStore::isInitialized() const { return StoreHandle() && _unreleasedPayments; }

engine::Routine PaymentStore::InitializePurchasing(PurchasingSkus skus) {
  // Once a controller exists, a further call registers nothing and leaves subscriptionSkus as they
  // are.
  if (StoreHandle()) co_return;
  subscriptionSkus.clear();
  std::vector<platform::StoreProductDefinition> products;
  // Blank ids are dropped here, so callers may pass unset settings. A subscription id also goes
  // into subscriptionSkus, which keeps that list in step with the types registered at the store.
  auto add = [&](const std::vector<std::string>& ids, bool subscription, const char* prefix, const char* countText) {
    for (const auto& id : ids) {
      if (id.empty()) continue;
      // The configured id serves as both the product's own id and the store-specific one, so the
      // id a callback brings back is the same text that BuyProductById was given.
      products.push_back({id, id, subscription ? platform::StoreProductType::Subscription : platform::StoreProductType::Consumable});
      if (subscription) subscriptionSkus.push_back(id);
      if (verbose()) Logg::LogTrace(std::string("[PaymentStore] ") + prefix + id);
    }
    if (countText) LogInfo(std::string(countText) + std::to_string(ids.size()));
  };
  add(skus.skuIds, false, "Sku: ", "initialized bank packs: ");
  // The plain VIP packs renew in this store; PaymentUdp leaves them out of its subscriptionSkus.
  add(skus.skuVipIds, true, "Sku vip: ", "initialized vip packs: ");
  add(skus.skuSuperVipIds, true, "Sku super vip: ", "initialized super vip packs: ");
  // A trial is a single id, wrapped in a list to go through the same path. When it is empty, add
  // skips it and nothing is registered; nullptr leaves out the count line.
  add({skus.skuSuperTrialVipId}, true, "Sku super vip trial: ", nullptr);
  add(skus.skuSuperVipSaleIds, true, "Sku super vip sale: ", "initialized super vip sale packs: ");
  add({skus.skuSuperTrialSaleVipId}, true, "Sku super vip sale trial: ", nullptr);
  add(skus.skuMagicBoxIds, false, "Sku magic box: ", "initialized magic packs: ");
  add(skus.niceOffers, false, "Sku nice offers: ", "initialized nice offers packs: ");
  add(skus.vorlPassPacks, false, "Sku vorlPass: ", "initialized vorlPass packs: ");
  add(skus.vorlPassLevelsPacks, false, "Sku vorlPassLevel: ", "initialized vorlPass levels packs: ");
  add(skus.skuValueOffers, false, "Sku skuValueOfferId: ", "initialized valueOffer packs: ");
  add(skus.skuRestrictions, false, "Sku restriction: ", "initialized restriction packs: ");
  add(skus.skuTripleOffers, false, "Sku skuTripleOffersArray: ", "initialized TripleOffer packs: ");
  add(skus.skuPetOffers, false, "Sku skuPetOffersArray: ", "initialized PetOffer packs: ");
  add(skus.skuRichEffectOffers, false, "Sku skuRichEffectOffersArray: ", "initialized skuRichEffectOffers packs: ");
  add(skus.skuPaymentOffers, false, "Sku paymentShopArray: ", "initialized paymentShopArray packs: ");
  add(skus.skuStoryEnergyPacks, false, "Sku story energy: ", "initialized story energy packs: ");
  add(skus.skuEventContestOffers, false, "Sku event contest offers: ", "initialized event contest offer packs: ");
  // shared_from_this needs this object to be owned by a shared_ptr already, otherwise it throws.
  // The routine ends without waiting for the store: readiness is announced by _storeInitialized in
  // OnInitialized, not by this routine's completion.
  platform::PlatformStore::Initialize(std::static_pointer_cast<PaymentStore>(shared_from_this()), std::move(products));
  co_return;
}

void PaymentStore::OnInitialized(std::shared_ptr<platform::StoreController> controller) {
  LogInfo("OnInitialized iaps");
  // The handle is set before the steps below because they depend on it: verifying a kept receipt
  // looks up its price through the handle, and whoever is woken by _storeInitialized may ask
  // isInitialized() at once.
  StoreHandle() = std::move(controller);
  RunUnreleasedPurchasesCheck();
  _storeInitialized->Continue();
  Raise(_storeInitializedAction);
}

// Neither the handle nor _storeInitialized is touched, so purchases go on failing with
// kNotInitializedText, and InitializePurchasing can be called again because the handle is still
// empty.
void PaymentStore::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
  Statistic::SendError("purchases_init_failed", platform::ToString(reason));
  if (message.empty()) LogInfo(std::string("OnInitializeFailed InitializationFailureReason:") + platform::ToString(reason));
  else LogInfo(std::string("OnInitializeFailed InitializationFailureReason with message:") + platform::ToString(reason) + ", " + message);
}

// ---- Buying

engine::Routine PaymentStore::BuyProductById(ProgressStatePtr state, std::string productId) {
  // Each purchase gets a new WaitCallback and a cleared error, so the outcome of the previous
  // purchase cannot be taken for this one's.
  _purchaseSync = std::make_shared<WaitCallback>();
  _purchaseSku = productId;
  _purchaseError.clear();
  const auto& store = StoreHandle();
  if (!store || !_unreleasedPayments) {
    Statistic::SendError("purchases_not_initialized", "");
    LogFault(std::string("BuyProductById FAIL:") + kNotInitializedText);
    state->OnFailed(kNotInitializedText);
    co_return;
  }
  const platform::StoreProduct* product = store->WithId(productId);
  if (!product || !product->availableToPurchase) {
    Statistic::SendError("purchase_unavailable", productId);
    LogFault(std::string("BuyProductById: FAIL.") + kUnavailableText);
    state->OnFailed(kUnavailableText);
    co_return;
  }
  Statistic::Send("purchase_store_init", productId, "");
  LogInfo("Purchasing product asynchronously: " + productId);
  // The local copy keeps this WaitCallback alive across the co_await, even when _purchaseSync is
  // replaced in the meantime.
  auto sync = _purchaseSync;
  // The store keeps the buyer with the payment: one it delivers after the buyer left (a deferred
  // payment, a run killed before the delivery) still names whose it is.
  const uint64_t buyer = SignedInUserId();
  // Account 42 travels as "42"; 0 travels as an empty string, and no account is named.
  store->InitiatePurchase(productId, buyer ? std::to_string(buyer) : std::string());
  co_await engine::WaitFor(*sync);
  // Only a failure is reported from here. With an empty error the state is left as it is.
  if (!_purchaseError.empty()) state->OnFailed(_purchaseError);
}

// The return value tells the store whether it may forget the purchase: Complete is given only when
// the receipt has been kept, Pending in every other case, so there is no moment at which neither
// side holds it.
platform::PurchaseProcessingResult PaymentStore::ProcessPurchase(const platform::StoreProduct& purchased) {
  const std::string& sku = purchased.definition.id;
  // The receipt is a secret: only the product goes into the log.
  LogInfo("Process purchase: " + sku);
  if (!_unreleasedPayments) {
    // Not ours to keep: the store delivers it again at the next initialisation.
    return platform::PurchaseProcessingResult::Pending;
  }
  const uint64_t buyer = BuyerAccountOf(purchased.receipt);
  // A receipt naming account 7 while SignedInUserId() gives 9 takes this branch. One naming 7
  // while 7 is signed in, or naming nobody (0), goes on to be kept and verified in this session.
  if (buyer && buyer != SignedInUserId()) {
    // Bought for an account that has left: kept in its file for its next sign-in, never verified
    // (nor credited) in this session, and no buyer of this session is told.
    LogInfo("Process purchase: kept for the account that bought it: " + sku);
    return _unreleasedPayments->KeepForAccount(purchased.receipt, sku, buyer) ? platform::PurchaseProcessingResult::Complete
                                                                             : platform::PurchaseProcessingResult::Pending;
  }
  UnreleasedPaymentsDataPtr record = KeepReceipt(purchased.receipt, sku, "");
  // Called before the record is tested, so the waiting buyer is handled the same way whether or
  // not the receipt could be written.
  ReleaseBuyer(sku, "");
  // Unwritten, the purchase stays the store's: it is not confirmed and comes back at the next start.
  if (!record) return platform::PurchaseProcessingResult::Pending;
  StartVerification(record);
  // The receipt is on disk (written atomically): the store may finish the transaction now.
  return platform::PurchaseProcessingResult::Complete;
}

void PaymentStore::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason,
                                    const std::string& message) {
  const std::string reasonName = platform::ToString(reason);
  LogInfo("OnPurchaseFailed  reason: " + reasonName + ", msg: " + message);
  Statistic::SendError("purchase_failed", reasonName);
  Statistic::Send("purchase_failed", product.definition.storeSpecificId, "");
  Statistic::Send("purchase_failed_r", reasonName, "");
  LogInfo("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId + "', PurchaseFailureReason: " + reasonName);
  // EndStorePurchase gets the definition id, the one BuyProductById stored in _purchaseSku, while
  // the statistics above use the store-specific id. The reason's name doubles as the error text.
  EndStorePurchase(product.definition.id, reasonName);
}

void PaymentStore::OnPurchaseDeferred(const platform::StoreProduct& product) {
  LogInfo("Purchase deferred by the store: " + product.definition.id);
  Statistic::Send("purchase_deferred", product.definition.id, _placeFrom);
  // The purchase reaches ProcessPurchase when it completes, with no buyer waiting.
  EndStorePurchase(product.definition.id, kDeferredText);
}

// ---- Verification

engine::Routine PaymentStore::VerifyPurchase(ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) {
  co_await VerifyPurchaseAndroid(state, payment);
}

// The record is nested text: paymentInfo holds a Receipt, its payload holds a Payload, and the
// json in that holds the purchase data. Each layer is read and checked before the next, and every
// early exit fails the state, so a caller waiting on it gets an answer even when nothing is sent.
engine::Routine PaymentStore::VerifyPurchaseAndroid(ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) {
  // The statistic goes out with an empty detail and the log text is fixed, so no part of the
  // receipt ends up in either.
  auto fail = [&](const char* statistic, const char* error, const char* log) {
    Statistic::SendError(statistic, "");
    state->OnFailed(error);
    LogFault(log);
  };
  if (!payment) {
    fail("purchase_android_null_payment", "Verify failed: payment is null",
         "Failed to verify android purchase: payment data is null");
    co_return;
  }
  if (!payment->hasPaymentInfo || payment->paymentInfo.empty()) {
    fail("purchase_android_null_payment_info", "Verify failed: payment.paymentInfo is null",
         "Failed to verify android purchase: payment.paymentInfo is null");
    co_return;
  }
  Receipt receipt;
  std::string error;
  if (!ReadStoreRecord(payment->paymentInfo, receipt, error)) {
    fail("purchase_android_null_receipt", "Verify failed: receipt is null",
         "Failed to verify android purchase: cant deserialize receipt");
    co_return;
  }
  if (!receipt.payload) {
    fail("purchase_android_null_payload", "Verify failed: receipt.payload is null",
         "Failed to verify android purchase: receipt.payload is null");
    co_return;
  }
  Payload payload;
  // An unreadable payload shares its statistic with a missing one; only the error and log texts
  // tell the two apart.
  if (!ReadStoreRecord(*receipt.payload, payload, error) || !payload.json) {
    fail("purchase_android_null_payload", "Verify failed: cant deserialize purchasePayload",
         "Failed to verify android purchase: cant deserialize receipt.payload");
    co_return;
  }
  GooglePlayPurchaseData purchaseData;
  if (!ReadStoreRecord(*payload.json, purchaseData, error)) {
    fail("purchase_android_null_purchase_data", "Verify failed: purchaseData is null",
         "Failed to verify android purchase: cant deserialize purchaseData");
    co_return;
  }
  if (!_backendConnection) {
    state->OnFailed("Verify failed: no backend connection");
    co_return;
  }
  // A purchase is sent only in its buyer's session: the server credits the session that sends it.
  if (const uint64_t buyer = BuyerAccountOf(purchaseData); buyer && buyer != SignedInUserId()) {
    // ProcessPurchase made the same comparison, but a kept record can be retried after another
    // account has signed in, so it is made again just before sending.
    state->OnFailed("Verify failed: the purchase belongs to another account");
    co_return;
  }
  Network::BuyProductGooglePlayRequest request;
  // The purchase text is sent exactly as received and not rebuilt from purchaseData: Google Play's
  // signature covers the original characters, and a different spacing or field order would no
  // longer match it.
  request.response = *payload.json;
  request.sandbox = SandboxPurchases();
  request.signature = payload.signature;
  request.developerPayload = DeveloperPayloadText(purchaseData.productId, payment->saleId);
  request.source = payment->source;
  request.idUserTo = payment->idUserTo;
  // Currency and price are extras: when the store does not know the product, this is logged and
  // the request still goes out without them.
  if (auto product = GetStoreProductInfoById(payment->sku)) {
    request.isoCurrencyCode = product->metadata.isoCurrencyCode;
    request.localizedPrice = product->metadata.localizedPrice;
  } else {
    LogFault("Can not send completed payment statistics: can not find product " + payment->sku);
  }
  auto answer = std::make_shared<Network::ResponseState<Network::BuyProductGooglePlayResponse>>();
  co_await _backendConnection
      ->SendServerRequestAsync<Network::BuyProductGooglePlayRequest, Network::BuyProductGooglePlayResponse>(answer, request);
  // result() can be null, for instance after a failed request; the checks turn that into false for
  // both flags instead of dereferencing it.
  SettleVerification(*state, answer->isFailed(), answer->error(), answer->result() && answer->result()->result,
                     answer->result() && answer->result()->duplicate);
}

// ---- Store data

std::optional<VorlPayProduct> PaymentStore::GetStoreProductInfoById(const std::string& skuId) const {
  // Asks only for the handle, not for isInitialized(), so product data can be read even while
  // _unreleasedPayments is not set.
  const auto& store = StoreHandle();
  if (!store || skuId.empty()) return std::nullopt;
  const platform::StoreProduct* product = store->WithId(skuId);
  if (!product) return std::nullopt;
  return ProductFromStore(*product);
}

std::string PaymentStore::GetStoreCurrencyCode() const {
  if (!isInitialized()) return {};
  // The first product with a currency speaks for the whole store: currencies "", "EUR", "USD" in
  // that order give "EUR". If none has one, the result is empty.
  for (const auto& p : StoreHandle()->products())
    if (!p.metadata.isoCurrencyCode.empty()) return p.metadata.isoCurrencyCode;
  return {};
}

// The handle is shared by the process, so this makes every PaymentStore report uninitialized, and
// the next InitializePurchasing registers the products anew.
void PaymentStore::ReleaseStore() { StoreHandle().reset(); }

void PaymentStore::ForgetStoreForTests() { StoreHandle().reset(); }

}  // namespace Vorl::Payments
