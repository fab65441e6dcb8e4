/*
 * Buys through the store portal, keeps each purchase record on disk and has the backend verify it.
 * Initialization takes two steps: the portal's OnInitialized asks for the inventory, and only the
 * first inventory makes the back-end ready. New purchases and those found in an inventory both
 * pass through KeepPurchase, which either starts verification directly or asks the portal to
 * consume first. In the second case _awaitingConsume remembers the record's text until a consume
 * callback, successful or not, lets VerifyKept start the verification.
 */
#include "shop/payments/store/PaymentUdp.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "shop/payments/store/StoreReceiptRecords.h"

namespace Vorl::Payments {

using Merovint::Utils::ProgressStatePtr;
using Merovint::Utils::WaitCallback;

PaymentUdp::PaymentUdp(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated, Utils::Event<>* onPurchaseSuccess,
                       const bool* verboseLogging, std::weak_ptr<char> facadeLife)
    : ReceiptPayments("PaymentUdp", storeInitializedAction, packsUpdated, onPurchaseSuccess, verboseLogging,
                      std::move(facadeLife)) {}

PaymentUdp::~PaymentUdp() = default;

// The answer depends on the list built by InitializePurchasing; before that call no sku counts as
// a subscription.
bool PaymentUdp::IsSubscriptionSku(const std::string& sku) const {
  return std::find(subscriptionSkus.begin(), subscriptionSkus.end(), sku) != subscriptionSkus.end();
}

engine::Routine PaymentUdp::InitializePurchasing(PurchasingSkus skus) {
  if (_isInitialized) co_return;
  // The portal sells the plain VIP packs as one-off products: only the super-VIP ones renew.
  subscriptionSkus = skus.skuSuperVipIds;
  subscriptionSkus.push_back(skus.skuSuperTrialVipId);
  subscriptionSkus.insert(subscriptionSkus.end(), skus.skuSuperVipSaleIds.begin(), skus.skuSuperVipSaleIds.end());
  subscriptionSkus.push_back(skus.skuSuperTrialSaleVipId);
  // The portal gets shared ownership of this listener, so the object must already be held by a
  // shared_ptr. Nothing is awaited: success or failure comes through the callbacks.
  platform::StorePortal::Initialize(std::static_pointer_cast<PaymentUdp>(shared_from_this()));
  Logg::DebugLog("[PaymentUdp] Initializing the store portal");
}

// Being connected is not enough to sell: isInitialized() stays false until the inventory requested
// here arrives.
void PaymentUdp::OnInitialized(const platform::PortalUserInfo& user) {
  platform::StorePortal::QueryInventory();
  Logg::DebugLog("[PaymentUdp] Initialization succeeded Channel=" + user.channel);
}

void PaymentUdp::OnInitializeFailed(const std::string& message) {
  Statistic::SendError("purchases_init_failed", message);
  Logg::LogError("[PaymentUdp] Initialization failed: " + message);
}

void PaymentUdp::OnQueryInventory(const platform::PortalInventory& inventory) {
  // Stored before anything else because isInitialized() needs it and the verifications started
  // below take their prices from it.
  _inventory = inventory;
  for (const auto& id : inventory.products) Logg::LogTrace("[PaymentUdp] productInfo:" + id);
  // Runs for the first inventory only. Later ones, such as the query made by OnPurchaseRepeated,
  // refresh the product data and go through the listed purchases without announcing the store
  // again.
  if (!_isInitialized) {
    _isInitialized = true;
    RunUnreleasedPurchasesCheck();
    _storeInitialized->Continue();
    Raise(_storeInitializedAction);
  }
  // Purchases the portal still holds (paid while the app was closed, or never consumed): kept,
  // consumed and verified like new ones, each with a state of its own.
  for (const auto& purchase : inventory.purchases) {
    LogFault("Unconsumed purchase: " + purchase.productId);
    KeepPurchase(purchase, true);
  }
}

// An inventory received earlier stays in use, so a failed refresh does not make a ready store
// unready.
void PaymentUdp::OnQueryInventoryFailed(const std::string& message) {
  Statistic::SendError("purchases_init_failed", message);
  LogFault("Inventory query failed: " + message);
}

// ---- Buying

engine::Routine PaymentUdp::BuyProductById(ProgressStatePtr state, std::string productId) {
  _purchaseSync = std::make_shared<WaitCallback>();
  _purchaseSku = productId;
  _purchaseError.clear();
  if (!isInitialized() || !_unreleasedPayments) {
    Statistic::SendError("purchases_not_initialized", "");
    LogFault("BuyProductById FAIL:UDP isn't initialized");
    state->OnFailed(kNotInitializedText);
    co_return;
  }
  // Taken before the portal is called, so this routine waits on its own purchase's callback object
  // and keeps it alive whatever happens to _purchaseSync.
  auto sync = _purchaseSync;
  platform::StorePortal::Purchase(productId, "");
  Statistic::Send("purchase_store_init", productId, "");
  LogInfo("Purchasing product asynchronously: " + productId);
  co_await engine::WaitFor(*sync);
  // The texts that the failed, repeated and pending callbacks hand to EndStorePurchase surface
  // here. A pending payment therefore fails this state with kDeferredText although the purchase
  // may still go through later.
  if (!_purchaseError.empty()) state->OnFailed(_purchaseError);
}

// The full purchaseJson text is the identity of a purchase: the same purchase listed by two
// inventories with the same text is kept once.
bool PaymentUdp::KeepPurchase(const platform::PortalPurchaseInfo& purchase, bool consume) {
  if (!_unreleasedPayments) return false;
  // Kept already (its file was read at the start): the retry loop verifies it.
  if (_unreleasedPayments->GetPaymentIndex(purchase.purchaseJson) >= 0) {
    // The text is not added to _awaitingConsume, so the callback of this consumption starts no
    // verification beside the retry loop's, unless an earlier call is still waiting for one.
    if (consume) platform::StorePortal::ConsumePurchase(purchase);
    return true;
  }
  // The orderQueryToken is kept with the record because the verification request must carry it,
  // and that request may be made from the file after a restart.
  UnreleasedPaymentsDataPtr record = KeepReceipt(purchase.purchaseJson, purchase.productId, purchase.orderQueryToken);
  // Unwritten, the purchase stays the portal's, unconsumed: the next inventory lists it again.
  if (!record) return false;
  if (!consume) {
    StartVerification(record);
    return true;
  }
  // Entered before the portal is asked: a callback that came while ConsumePurchase was still
  // running would otherwise find no entry, and VerifyKept would ignore it.
  _awaitingConsume.insert(purchase.purchaseJson);
  platform::StorePortal::ConsumePurchase(purchase);
  return true;
}

void PaymentUdp::VerifyKept(const platform::PortalPurchaseInfo& purchase) {
  // erase returns how many entries it removed, so it tests and clears in one step: the first
  // callback gets 1 and goes on, a repeated one gets 0 and stops.
  if (!_awaitingConsume.erase(purchase.purchaseJson) || !_unreleasedPayments) return;
  // The record is looked up again instead of being held since KeepPurchase, as it may have left
  // the list while the portal was busy. A negative index or a null record ends this quietly.
  const int32_t index = _unreleasedPayments->GetPaymentIndex(purchase.purchaseJson);
  if (auto record = index >= 0 ? _unreleasedPayments->GetPayment(index) : nullptr) StartVerification(record);
}

void PaymentUdp::OnPurchase(const platform::PortalPurchaseInfo& purchase) {
  Logg::DebugLog("[PaymentUdp] Purchase done: " + purchase.productId);
  // A subscription is never consumed: it goes to the server at once.
  KeepPurchase(purchase, !IsSubscriptionSku(purchase.productId));
  // Comes after the attempt to write the record, and does not depend on its result: the buyer's
  // wait is not tied to the consumption or to the server's answer.
  ReleaseBuyer(purchase.productId, "");
}

void PaymentUdp::OnPurchaseConsumed(const platform::PortalPurchaseInfo& purchase) { VerifyKept(purchase); }

void PaymentUdp::OnPurchaseConsumeFailed(const std::string& message, const platform::PortalPurchaseInfo& purchase) {
  // The portal lists the purchase again at the next inventory; its file holds it, and the server
  // credits it once, so it is verified now all the same.
  LogFault("Consume failed: " + purchase.productId + ", " + message);
  VerifyKept(purchase);
}

// The portal gives a free text instead of a reason code, so that message serves as the statistics'
// detail and as the error passed on for the buyer.
void PaymentUdp::OnPurchaseFailed(const std::string& message, const platform::PortalPurchaseInfo& purchase) {
  Statistic::SendError("purchase_failed", message);
  Statistic::Send("purchase_failed", purchase.productId, "");
  Statistic::Send("purchase_failed_r", message, "");
  LogInfo("OnPurchaseFailed: FAIL. Product: '" + purchase.productId + "', message: " + message);
  EndStorePurchase(purchase.productId, message);
}

// Only the product id is known here, with no purchase record to keep, which is why the inventory
// has to be asked for the purchase itself.
void PaymentUdp::OnPurchaseRepeated(const std::string& productId) {
  LogFault("Purchase repeated: " + productId);
  EndStorePurchase(productId, kRepeatedText);
  // The earlier purchase comes with the inventory, to be kept, consumed and verified.
  platform::StorePortal::QueryInventory();
}

void PaymentUdp::OnPurchasePending(const std::string& message, const platform::PortalPurchaseInfo& purchase) {
  LogFault("Purchase pending: " + purchase.productId + ", " + message);
  Statistic::Send("purchase_deferred", purchase.productId, _placeFrom);
  EndStorePurchase(purchase.productId, kDeferredText);
}

// ---- Verification

engine::Routine PaymentUdp::VerifyPurchase(ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) {
  co_await VerifyPurchaseAndroid(state, payment);
}

// paymentInfo is the purchaseJson that KeepPurchase stored. It goes to the server unopened, so the
// only checks on it here are that it exists and is not empty, and the payload below takes the
// product id from the record's sku.
engine::Routine PaymentUdp::VerifyPurchaseAndroid(ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) {
  if (!payment) {
    Statistic::SendError("purchase_android_null_payment", "");
    state->OnFailed("Verify failed: payment is null");
    LogFault("Failed to verify android purchase: payment data is null");
    co_return;
  }
  if (!payment->hasPaymentInfo || payment->paymentInfo.empty()) {
    Statistic::SendError("purchase_android_null_payment_info", "");
    state->OnFailed("Verify failed: payment.paymentInfo is null");
    LogFault("Failed to verify android purchase: payment.paymentInfo is null");
    co_return;
  }
  if (!_backendConnection) {
    state->OnFailed("Verify failed: no backend connection");
    co_return;
  }
  Network::BuyProductUdpRequest request;
  request.response = payment->paymentInfo;
  request.sandbox = SandboxPurchases();
  request.developerPayload = DeveloperPayloadText(payment->sku, payment->saleId);
  request.idUserTo = payment->idUserTo;
  request.source = payment->source;
  request.orderQueryToken = payment->orderQueryToken;
  // A product absent from the inventory, or a missing inventory, costs the request only its
  // currency and price; the purchase is still sent.
  if (auto product = GetStoreProductInfoById(payment->sku)) {
    request.isoCurrencyCode = product->metadata.isoCurrencyCode;
    request.localizedPrice = product->metadata.localizedPrice;
  } else {
    LogFault("Can not send completed payment statistics: can not find product " + payment->sku);
  }
  auto answer = std::make_shared<Network::ResponseState<Network::BuyProductUdpResponse>>();
  co_await _backendConnection->SendServerRequestAsync<Network::BuyProductUdpRequest, Network::BuyProductUdpResponse>(answer, request);
  // An answer without a result counts as neither accepted nor duplicate.
  SettleVerification(*state, answer->isFailed(), answer->error(), answer->result() && answer->result()->result,
                     answer->result() && answer->result()->duplicate);
}

// ---- Portal data

std::optional<VorlPayProduct> PaymentUdp::GetStoreProductInfoById(const std::string& skuId) const {
  // isInitialized() also guarantees that _inventory holds a value, which the lines below
  // dereference unchecked.
  if (!isInitialized() || skuId.empty()) return std::nullopt;
  const auto info = _inventory->productInfos.find(skuId);
  if (info == _inventory->productInfos.end()) return std::nullopt;
  VorlPayProduct product;
  product.metadata.localizedPriceString = info->second.priceText;
  product.metadata.localizedTitle = info->second.title;
  product.metadata.isoCurrencyCode = info->second.currencyCode;
  // The portal counts in millionths of the currency unit: 4'990'000 becomes 4.99.
  product.metadata.localizedPrice = static_cast<double>(info->second.priceAmountMicros) / 1'000'000.0;
  product.isSubscription = IsSubscriptionSku(skuId);
  return product;
}

std::string PaymentUdp::GetStoreCurrencyCode() const {
  if (!isInitialized()) return {};
  // Ids without product info or without a currency are passed over; the first one that has a
  // currency decides for the whole portal.
  for (const auto& id : _inventory->products)
    if (auto info = _inventory->productInfos.find(id); info != _inventory->productInfos.end() && !info->second.currencyCode.empty())
      return info->second.currencyCode;
  return {};
}

// Without an inventory isInitialized() turns false and the product lookups return nothing. With
// the waiting set emptied, a consume callback that arrives afterwards starts no verification.
void PaymentUdp::ReleaseStore() {
  _inventory.reset();
  _awaitingConsume.clear();
}

}  // namespace Vorl::Payments
