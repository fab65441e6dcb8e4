/*
 * Sells products through a payment page in a web view, where the server's event and not the page
 * decides the outcome. InitializePurchasing has to run first: it starts listening for that event
 * and releases whoever waits for the store. PurchasePack then chooses the page address, checks its
 * host, records the running payment and waits. The event handler, the close handler and the
 * waiting routine meet in the shared payment record and a few flags. A success leads to the same
 * finishing step whether it comes during the wait or after the caller was told that confirmation
 * is pending.
 */
#include "shop/payments/store/PaymentPrivacy.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "engine/loop/Time.h"
#include "engine/net/HostAllowList.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/framework/Openers.h"

namespace Vorl::Payments {

using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;
using Merovint::Utils::WaitCallback;

namespace {

std::shared_ptr<Config::PrivacyStoreConfig> PrivacyRecord() {
  return GameConfig::hasInstance() ? GameConfig::instance()->privacyStoreConfig() : nullptr;
}

// The result points into the record, so the caller must hold the record for as long as it uses the
// product. A null record counts as not found, and the first product with the id wins.
const Config::PrivacyProduct* FindProduct(const Config::PrivacyStoreConfig* record, const std::string& sku) {
  if (!record) return nullptr;
  for (const auto& product : record->products)
    if (product.sku == sku) return &product;
  return nullptr;
}

// Fills the metadata only; the ids, the receipt and the subscription flag keep their defaults.
// Which products are subscriptions is kept in _subscriptionSkus instead.
VorlPayProduct ToPayProduct(const Config::PrivacyProduct& product) {
  VorlPayProduct pay;
  pay.metadata.localizedPriceString = product.priceString;
  pay.metadata.localizedTitle = product.title;
  pay.metadata.isoCurrencyCode = product.currencyCode;
  pay.metadata.localizedPrice = product.price;
  return pay;
}

// The prefix goes to the log only; the caller's state gets the bare text.
void Fail(const ProgressStatePtr& state, const std::string& text) {
  Logg::LogError("BuyProductById FAIL:" + text);
  state->OnFailed(text);
}

}  // namespace

// The events and the logging flag are borrowed by address and not owned here. The weak life token
// is handed on to the pack reload together with the packs event.
PaymentPrivacy::PaymentPrivacy(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated,
                               Utils::Event<>* onPurchaseSuccess, const bool* verboseLogging, std::weak_ptr<char> facadeLife)
    : _storeInitialized(std::make_shared<WaitCallback>()),
      _storeInitializedAction(storeInitializedAction),
      _packsUpdated(packsUpdated),
      _onPurchaseSuccess(onPurchaseSuccess),
      _verboseLogging(verboseLogging),
      _facadeLife(std::move(facadeLife)) {}

// Without the removal the dispatcher would keep a listener bound to a destroyed object. It names
// the same object and method that InitializePurchasing registered.
PaymentPrivacy::~PaymentPrivacy() {
  // The listener goes with the back-end: a new sign-in's back-end listens on its own.
  if (_listening)
    Network::BackendConnection::RemoveListener<Network::Events::PaymentPrivacyComplete>(
        Network::BackendEventDispatch::Listener<Network::Events::PaymentPrivacyComplete>(this, &PaymentPrivacy::OnPaymentPrivacyComplete));
}

void PaymentPrivacy::SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager*, PaymentOffersController*) {
  _backendConnection = backendConnection;
}

engine::Routine PaymentPrivacy::InitializePurchasing(PurchasingSkus skus) {
  // A repeated call neither rebuilds the lists nor raises the initialized event again.
  if (_initialized) co_return;
  // This list is kept for the purchase statistics that Finish sends.
  _subscriptionSkus.clear();
  for (const auto* list : {&skus.skuVipIds, &skus.skuSuperVipIds}) _subscriptionSkus.insert(_subscriptionSkus.end(), list->begin(), list->end());
  _subscriptionSkus.push_back(skus.skuSuperTrialVipId);
  _subscriptionSkus.insert(_subscriptionSkus.end(), skus.skuSuperVipSaleIds.begin(), skus.skuSuperVipSaleIds.end());
  _subscriptionSkus.push_back(skus.skuSuperTrialSaleVipId);

  // The configuration check is for the log only: a product without its page does not stop the rest.
  auto record = PrivacyRecord();
  // A list added to PurchasingSkus is checked only if it is appended here too. Selling does not
  // depend on this, since PurchasePack looks its product up itself.
  std::vector<std::string> all;
  for (const auto* list : {&skus.skuIds, &skus.skuVipIds, &skus.skuSuperVipIds, &skus.skuSuperVipSaleIds, &skus.skuMagicBoxIds,
                           &skus.niceOffers, &skus.vorlPassPacks, &skus.vorlPassLevelsPacks, &skus.skuValueOffers,
                           &skus.skuRestrictions, &skus.skuTripleOffers, &skus.skuPetOffers})
    all.insert(all.end(), list->begin(), list->end());
  all.push_back(skus.skuSuperTrialVipId);
  all.push_back(skus.skuSuperTrialSaleVipId);
  all.insert(all.end(), skus.skuRichEffectOffers.begin(), skus.skuRichEffectOffers.end());
  all.insert(all.end(), skus.skuPaymentOffers.begin(), skus.skuPaymentOffers.end());
  all.insert(all.end(), skus.skuStoryEnergyPacks.begin(), skus.skuStoryEnergyPacks.end());
  all.insert(all.end(), skus.skuEventContestOffers.begin(), skus.skuEventContestOffers.end());
  for (const std::string& sku : all) {
    if (FindProduct(record.get(), sku)) Logg::LogTrace(sku + " is OK");
    else Logg::LogWarning("Not finding privacyProduct: " + sku);
  }

  if (!_listening) {
    Network::BackendConnection::AddEventsListener<Network::Events::PaymentPrivacyComplete>(
        Network::BackendEventDispatch::Listener<Network::Events::PaymentPrivacyComplete>(this, &PaymentPrivacy::OnPaymentPrivacyComplete));
    // Tells the destructor that there is a listener to remove.
    _listening = true;
  }
  // Set before the waiters continue, so that a buyer woken by the next line passes PurchasePack's
  // initialization check.
  _initialized = true;
  _storeInitialized->Continue();
  Raise(_storeInitializedAction);
}

bool PaymentPrivacy::IsAllowedPageUrl(const std::string& url) {
  // Until the connection settings exist there is no host list to compare with, and every address
  // is refused.
  if (!Network::BackendConnectionSettings::hasInstance()) return false;
  return engine::IsAddressOnHosts(url, Network::BackendConnectionSettings::instance()->paymentHosts);
}

// On success nothing is called on the state: the routine simply ends without a failure. The sale
// id and the source of the interface play no part here.
engine::Routine PaymentPrivacy::PurchasePack(ProgressStatePtr state, std::string skuId, std::string placeFrom, int32_t, std::string,
                                             uint64_t idUserTo) {
  // One purchase at a time: a second one is refused, the first goes on.
  if (_current && _current->status == VorlPrivacyStatus::Pending && !_answered) {
    // Refused before any member is touched, so the running purchase keeps its record, place and
    // flags. A payment whose wait ran out has _answered set and no longer blocks, although its
    // status is still Pending.
    state->OnFailed(PaymentStore::kBusyText);
    co_return;
  }
  std::string pageUrl;
  // A gift needs a page address made for its recipient. An id of 0 means an ordinary purchase and
  // leaves the address empty, to be taken from the product below.
  if (idUserTo != 0) {
    auto gifted = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::VorlPassGetGiftedUrlResponse>>>();
    if (_backendConnection) {
      Network::VorlPassGetGiftedUrlRequest request;
      request.sku = skuId;
      request.giftedUserId = idUserTo;
      co_await _backendConnection->SendServerRequestAsync<Network::VorlPassGetGiftedUrlRequest, Network::VorlPassGetGiftedUrlResponse>(
          gifted, request);
    }
    // A gift without an address has to end here. Falling through would fill the empty address with
    // the product's ordinary page, and the gift would turn into a purchase without a recipient.
    if (!_backendConnection || gifted->isFailed() || !gifted->result() || gifted->result()->giftedUrl.empty()) {
      Logg::LogError("Failed to get gifted url BuyProductById FAIL:failed_purchase");
      state->OnFailed(kGiftFailedText);
      co_return;
    }
    pageUrl = gifted->result()->giftedUrl;
  }
  _purchaseSync = std::make_shared<WaitCallback>();
  if (!_initialized) {
    Fail(state, PaymentStore::kNotInitializedText);
    co_return;
  }
  auto record = PrivacyRecord();
  const Config::PrivacyProduct* product = FindProduct(record.get(), skuId);
  if (!product) {
    Fail(state, kNotFoundText);
    co_return;
  }
  if (pageUrl.empty()) pageUrl = product->privacyUrl;
  // The page's address comes from the server: it opens only on the deployment's payment hosts.
  if (!IsAllowedPageUrl(pageUrl)) {
    Fail(state, kRefusedPageText);
    co_return;
  }
  // Shared between this routine and _current, so the status the event handler writes is seen by
  // the wait. The routine keeps its own payment even when a later purchase replaces _current.
  auto payment = std::make_shared<VorlPrivacyPayment>(VorlPrivacyPayment{product->sku, ToPayProduct(*product), VorlPrivacyStatus::Pending});
  _current = payment;
  // The place is the running purchase's own: a refused or failed attempt never relabels it.
  _placeFrom = placeFrom;
  // A separate copy, which is why the event handler updates its status as well.
  _processingSku = *payment;
  // Both flags are cleared before the page opens. A leftover _pageClosed would make the wait count
  // from the previous page's closing time.
  _answered = false;
  _pageClosed = false;
  // Without an opener no page appears, yet the wait below still runs until an event or the time
  // limit.
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowWebViewWithCallback(
        pageUrl, Vorl::Utils::Delegate<void()>(shared_from_this(), &PaymentPrivacy::OnWebViewClose));
  co_await WaitForAnswer(payment);
  if (payment->status == VorlPrivacyStatus::Failed) {
    Fail(state, kProcessingErrorText);
    co_return;
  }
  if (payment->status == VorlPrivacyStatus::Pending) {
    // No answer yet: the caller hears so, and a success that comes later still counts.
    _answered = true;
    // From here the event handler finishes the purchase itself when a success arrives, as long as
    // this payment is still the current one.
    state->OnFailed(kConfirmingText);
    co_return;
  }
  Finish(payment);
}

engine::Routine PaymentPrivacy::WaitForAnswer(std::shared_ptr<VorlPrivacyPayment> payment) {
  const double openedAt = engine::Time::time();
  std::weak_ptr<PaymentPrivacy> weak = weak_from_this();
  auto answered = [weak, payment, openedAt] {
    auto self = weak.lock();
    // An answer ends the wait at once, ahead of both time limits.
    if (!self || payment->status != VorlPrivacyStatus::Pending) return true;
    const double now = engine::Time::time();
    // Closing the page replaces the open limit with a shorter question, how long ago it closed. A
    // page opened at second 100 and closed at 130 is waited for until 130 + kAnswerAfterCloseSec,
    // whatever kPageOpenLimitSec says.
    if (self->_pageClosed) return now - self->_closedAt >= kAnswerAfterCloseSec;
    return now - openedAt >= kPageOpenLimitSec;
  };
  co_await engine::WaitUntil(answered);
  // Hides the page only when time ran out with it still open. After an answer the event handler
  // has already hidden it.
  if (auto self = weak.lock(); self && payment->status == VorlPrivacyStatus::Pending && !self->_pageClosed && UI::Openers::hasInstance())
    UI::Openers::instance()->HideWebView();
}

// Runs once for a payment: PurchasePack calls it for an answer within the wait, the event handler
// for a later one, and _answered decides between them.
void PaymentPrivacy::Finish(const std::shared_ptr<VorlPrivacyPayment>& payment) {
  Raise(_onPurchaseSuccess);
  PaymentStore::SendPurchaseStatisticsFor(payment->product, payment->sku, "", _placeFrom, _subscriptionSkus);
  // Started as a routine of its own, because this method is not one and cannot wait for the
  // reload.
  Merovint::Utils::CoroutinesHost::StartCoroutine(UpdatePacks());
}

void PaymentPrivacy::OnPaymentPrivacyComplete(const Network::Events::PaymentPrivacyComplete& event) {
  const auto payment = _current;
  // The status check drops a repeated event for the same payment, which would otherwise finish it
  // twice.
  if (!payment || event.sku != payment->sku || payment->status != VorlPrivacyStatus::Pending) return;
  // This write ends the wait in WaitForAnswer. A failure that comes after the caller was answered
  // changes the status and goes no further.
  payment->status = event.success ? VorlPrivacyStatus::Complete : VorlPrivacyStatus::Failed;
  if (_processingSku) _processingSku->status = payment->status;
  if (_purchaseSync) _purchaseSync->Continue();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->HideWebView();
  // The caller was told the payment was still being confirmed: the server's success stands.
  if (_answered && event.success) Finish(payment);
}

void PaymentPrivacy::OnWebViewClose() {
  // Only the first close counts; a second report would move _closedAt forward and lengthen the
  // wait.
  if (_pageClosed) return;
  _pageClosed = true;
  _closedAt = engine::Time::time();
}

std::optional<VorlPayProduct> PaymentPrivacy::GetStoreProductInfoById(const std::string& skuId) const {
  auto record = PrivacyRecord();
  const Config::PrivacyProduct* product = FindProduct(record.get(), skuId);
  if (!product) return std::nullopt;
  return ToPayProduct(*product);
}

std::string PaymentPrivacy::GetStoreCurrencyCode() const {
  auto record = PrivacyRecord();
  // Unlike the product lookup above, this also requires the store to be initialized.
  if (!_initialized || !record) return {};
  // The first code found stands for the whole store: a product without a code followed by one with
  // EUR gives EUR.
  for (const auto& product : record->products)
    if (!product.currencyCode.empty()) return product.currencyCode;
  return {};
}

engine::Routine PaymentPrivacy::UpdatePacks() {
  co_await PaymentStore::ReloadCoinPacks(_backendConnection, _packsUpdated, _facadeLife, verbose());
}

// Re-arms the wait callbacks only. The current payment, its flags and the listener stay, so an
// answer that arrives afterwards is still taken.
void PaymentPrivacy::Reset() {
  _storeInitialized->Reset();
  if (_purchaseSync) _purchaseSync->Reset();
}

}  // namespace Vorl::Payments
