/*
 * Carries a purchase from the store's receipt to the server's verdict. PurchasePack registers a
 * record and waits on its completed callback, while KeepReceipt and StartVerification take the
 * receipt from the store side. The first try and UnreleasedPurchasesLoop both end in
 * FinishVerification, which releases the record or unlocks it for another try. SetupDependencies
 * has to come before RunUnreleasedPurchasesCheck, which opens the pending store for the signed-in
 * user. _generation ties verifications to one sign-in: EndSignIn raises it, and a verification
 * that resumes with an older number stops without touching the records.
 */
#include "shop/payments/store/ReceiptPayments.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "analytics/AppsFlyerInit.h"
#include "analytics/IntOrString.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/ShortProfile.h"
#include "net/records/Profile.h"
#include "engine/device/Culture.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "shop/payments/store/StoreReceiptRecords.h"
#include "ui/framework/UIManager.h"

namespace Vorl::Payments {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;
using Merovint::Utils::WaitCallback;

namespace {

// A culture name such as en_US gives US, the two characters after the first underscore. A name
// without an underscore gives an empty string.
std::string DeviceRegionCode() {
  const std::string name = engine::Culture::name();
  const auto underscore = name.find('_');
  return underscore == std::string::npos ? std::string() : name.substr(underscore + 1, 2);
}

}  // namespace

bool ReceiptPayments::SandboxPurchases() {
  // Only the build decides it, never an answer or a setting.
#ifndef NDEBUG
  return true;
#else
  return false;
#endif
}

// The event pointers and verboseLogging are borrowed, not owned: Raise, verbose and
// ReloadCoinPacks check facadeLife before they use one. The logging flag is read afresh on each
// call of verbose.
ReceiptPayments::ReceiptPayments(std::string logTag, Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated,
                                 Utils::Event<>* onPurchaseSuccess, const bool* verboseLogging, std::weak_ptr<char> facadeLife)
    : _storeInitialized(std::make_shared<WaitCallback>()),
      _storeInitializedAction(storeInitializedAction),
      _packsUpdated(packsUpdated),
      _onPurchaseSuccess(onPurchaseSuccess),
      _logTag(std::move(logTag)),
      _verboseLogging(verboseLogging),
      _facadeLife(std::move(facadeLife)) {}

ReceiptPayments::~ReceiptPayments() = default;

void ReceiptPayments::LogInfo(const std::string& message) const { Logg::Log("[" + _logTag + "] " + message); }
void ReceiptPayments::LogFault(const std::string& message) const { Logg::LogError("[" + _logTag + "] " + message); }

// 0 stands for nobody signed in: no connection set yet, or a connection without player stats.
uint64_t ReceiptPayments::SignedInUserId() const {
  PlayerStats* player = _backendConnection ? _backendConnection->playerStats() : nullptr;
  return player ? player->profile().userId : 0;
}

void ReceiptPayments::SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager,
                                        PaymentOffersController*) {
  _backendConnection = backendConnection;
  _uiManager = uiManager;
}

void ReceiptPayments::RunUnreleasedPurchasesCheck() {
  _unreleasedPayments = std::make_unique<UnreleasedPayments>(verbose(), SignedInUserId());
  _unreleasedPayments->CheckFilesVersion();
  _unreleasedPayments->ReadUnreleasedPaymentsAll();
  // Raising _generation makes a loop from an earlier call end at its next check, so two loops do
  // not retry the same records. The loop gets a weak pointer and so does not keep the back-end
  // alive between rounds.
  CoroutinesHost::StartCoroutine(UnreleasedPurchasesLoop(weak_from_this(), ++_generation));
}

// ---- Buying

engine::Routine ReceiptPayments::PurchasePack(ProgressStatePtr state, std::string skuId, std::string placeFrom, int32_t saleId,
                                              std::string source, uint64_t idUserTo) {
  // The store serves one purchase at a time: a second one would take over the first's wait.
  if (_purchaseRunning) {
    state->OnFailed(kBusyText);
    co_return;
  }
  _purchaseRunning = true;
  // Keeps this object alive across the waits below, even if its owner lets go of it meanwhile.
  auto self = shared_from_this();
  // The statistics are sent later from FinishVerification, which has no placeFrom argument, so the
  // value is kept in the object.
  _placeFrom = placeFrom;
  Statistic::Send("purchase_init", skuId, placeFrom, source);
  UnreleasedPaymentsDataPtr record;
  if (_unreleasedPayments) {
    record = std::make_shared<UnreleasedPaymentsData>();
    record->sku = skuId;
    record->saleId = saleId;
    record->completed = std::make_shared<WaitCallback>();
    // Locked from the start: the retry loop picks unlocked records and so passes over this one
    // while the purchase is under way.
    record->isLocked = true;
    record->state = state;
    record->source = source;
    record->idUserTo = idUserTo;
    record->userId = SignedInUserId();
    _unreleasedPayments->AddPayment(record);
  }
  co_await BuyProductById(state, skuId);
  if (state->isFailed() || !record) {
    // A failed purchase drops its record unless a receipt is already attached. With a receipt the
    // payment may have gone through, so the record stays for verification.
    if (record && _unreleasedPayments && !record->hasPaymentInfo) _unreleasedPayments->RemovePayment(record);
    // Nobody waits on the record any more; FinishVerification checks for a missing callback before
    // it signals.
    if (record) record->completed.reset();
    _purchaseRunning = false;
    co_return;
  }
  // The server's answer, also through retries, is awaited for a bounded time: a player never
  // waits without end on a server that is down; the purchase stays pending and is credited later.
  float waited = 0;
  // Polls four times a second, so 120 steps of 0.25 s make up the 30 s. The wait ends early when
  // FinishVerification, KeepReceipt or EndSignIn continues the callback; a failed try does not
  // continue it, so retries go on within the same wait.
  while (record->completed && record->completed->keepWaiting() && waited < kVerificationWaitSec) {
    co_await engine::WaitSeconds(0.25f);
    waited += 0.25f;
  }
  _purchaseRunning = false;
  // A record that never got its receipt (it could not be kept) would take the next purchase's.
  if (_unreleasedPayments && !record->hasPaymentInfo) _unreleasedPayments->RemovePayment(record);
  // The callback tells just that the wait is over. released is what separates a credited purchase
  // from one ended by a failed save or a sign-out.
  if (record->released) {
    Statistic::Send("purchase_completed_success", skuId, placeFrom);
    state->Complete();
    co_return;
  }
  // An empty outcomeError means that the time ran out without a verdict.
  state->OnFailed(record->outcomeError.empty() ? kVerifyingText : record->outcomeError);
  Statistic::Send("purchase_completed_failed", skuId, placeFrom);
}

UnreleasedPaymentsDataPtr ReceiptPayments::KeepReceipt(const std::string& receipt, const std::string& sku,
                                                       const std::string& orderQueryToken) {
  if (!_unreleasedPayments) return nullptr;
  // The receipt is a secret: only its length and last characters may reach the log.
  if (verbose()) LogInfo("Purchase " + sku + " succeeded " + UnreleasedPayments::Masked(receipt));
  UnreleasedPaymentsDataPtr record = _unreleasedPayments->WritePayment(receipt, sku, orderQueryToken);
  if (record) return record;
  Statistic::SendError("purchase_unreleased_null", sku);
  LogFault("Failed to get unreleased payment: " + sku);
  // No record took the receipt, so buyers of this product who still wait without one are woken
  // with the reason. PurchasePack then removes the record and reports outcomeError.
  for (const auto& r : _unreleasedPayments->GetPaymentsBySku(sku))
    if (!r->hasPaymentInfo && r->completed) {
      r->outcomeError = kNotSavedText;
      r->completed->Continue();
    }
  return nullptr;
}

// The caller gets control back without waiting for the server; the outcome reaches the buyer
// through the record's callback.
void ReceiptPayments::StartVerification(UnreleasedPaymentsDataPtr record) {
  CoroutinesHost::StartCoroutine(TryReleasePurchaseByServer(std::move(record)));
}

void ReceiptPayments::EndStorePurchase(const std::string& sku, const std::string& error) {
  // A record with a filePath has its receipt on disk and must outlast the store's failure, or a
  // paid purchase could be lost. The others go before the buyer is woken.
  if (_unreleasedPayments)
    for (const auto& r : _unreleasedPayments->GetPaymentsBySku(sku))
      if (r->filePath.empty()) _unreleasedPayments->RemovePayment(r);
  ReleaseBuyer(sku, error);
}

void ReceiptPayments::ReleaseBuyer(const std::string& sku, const std::string& error) {
  if (!_purchaseSync || sku != _purchaseSku) return;
  // Cleared so that a second report on the same product finds no buyer to release. The error is
  // stored before Continue so that the woken code can read it.
  _purchaseSku.clear();
  _purchaseError = error;
  _purchaseSync->Continue();
}

// ---- Verification

void ReceiptPayments::SettleVerification(ProgressState& state, bool requestFailed, const std::string& requestError,
                                         bool accepted, bool duplicate) {
  // A failed request is looked at first, because accepted and duplicate mean nothing without an
  // answer. The texts are more than messages: FinishVerification compares the error with
  // kDuplicateText and kRefusedText to choose its path, so rewording or wrapping them on the way
  // changes the outcome.
  if (requestFailed) state.OnFailed(requestError.empty() ? std::string("Verify failed: request failed") : requestError);
  else if (!accepted) state.OnFailed(duplicate ? kDuplicateText : kRefusedText);
  state.Complete();
}

namespace {

// An unreadable receipt gives the fallback, so the reporting around it goes on. The reason goes
// through fault because this free function cannot reach LogFault.
std::string TransactionIdOf(const std::string& receiptText, const std::string& fallback, const std::function<void(const std::string&)>& fault) {
  Receipt receipt;
  std::string error;
  if (!ReadStoreRecord(receiptText, receipt, error)) {
    fault("Can not read the transaction id of a receipt: " + error);
    return fallback;
  }
  return receipt.transactionID;
}

}  // namespace

engine::Routine ReceiptPayments::TryReleasePurchaseByServer(UnreleasedPaymentsDataPtr record) {
  auto self = shared_from_this();
  const uint64_t generation = _generation;
  // The verification has a state of its own: the buyer is told the final outcome, not the first try's.
  auto state = std::make_shared<ProgressState>();
  co_await state->SafeContinue(VerifyPurchase(state, record));
  // The sign-in ended while the server was being asked. _unreleasedPayments may now be gone or
  // belong to another account, so the answer is dropped.
  if (generation != _generation) co_return;
  FinishVerification(state, record->paymentInfo);
  // Checked after FinishVerification, which can itself fail the state when it does not find the
  // record.
  if (state->isSuccess() || state->error() == kDuplicateText) {
    Statistic::Send("purchase_validated", record->sku, "");
    co_return;
  }
  const std::string transactionId =
      TransactionIdOf(record->paymentInfo, "unknown", [this](const std::string& m) { LogFault(m); });
  Statistic::SendError("purchase_validation_failed_first", record->sku + " - " + transactionId);
  Statistic::SendError("purchase_validation_failed", record->sku);
  Statistic::Send("purchase_not_validated", record->sku, "");
  LogFault("Failed to verify purchase of " + record->sku + " in first try:" + state->error());
}

void ReceiptPayments::FinishVerification(const ProgressStatePtr& state, const std::string& purchaseInfo) {
  if (!_unreleasedPayments) return;
  // The record is looked up by its receipt text. One that has already left the list fails the
  // state here and is not released a second time.
  const int32_t index = _unreleasedPayments->GetPaymentIndex(purchaseInfo);
  if (index < 0) {
    Statistic::SendError("purchase_can_not_find_unreleased", "");
    state->OnFailed("Can't find payment by index in FinishVerification");
    LogFault(state->error());
    return;
  }
  UnreleasedPaymentsDataPtr record = _unreleasedPayments->GetPayment(index);
  if (!record) {
    Statistic::SendError("purchase_can_not_find_unreleased_id", "");
    state->OnFailed("Cant get payment by idx");
    LogFault(state->error());
    return;
  }
  const bool duplicate = state->error() == kDuplicateText;
  if (state->isSuccess() || duplicate) {
    // Verified now, or credited by the server before: either way the purchase is done.
    record->released = true;
    // released has to be set before Continue, or the woken PurchasePack could report the purchase
    // as still being verified.
    if (record->completed) record->completed->Continue();
    _unreleasedPayments->RemovePaymentFromUnreleased(record);
    // The server has answered, so the next unanswered request starts again from 2 seconds instead
    // of the doubled delay.
    _retryDelaySec = firstRetryDelaySec;
    // A duplicate was credited earlier. It still raises the event and reloads the packs, but
    // sending its statistics could count the sale twice.
    if (!duplicate) {
      auto product = GetStoreProductInfoById(record->sku);
      Receipt receipt;
      std::string error;
      if (!product) LogFault("Can not send completed payment statistics: can not find product " + record->sku);
      else if (!ReadStoreRecord(record->paymentInfo, receipt, error)) {
        LogFault("Can not send completed payment statistics: can not parse receipt " + error);
        LogFault("Can not send completed payment statistics: receipt is null");
      }
      else SendPurchaseStatistics(*product, record->sku, receipt.transactionID);
    }
    Raise(_onPurchaseSuccess);
    CoroutinesHost::StartCoroutine(UpdatePacks());
    return;
  }
  // The unlock lets the loop pick the record again, and the move to the end gives other pending
  // records their turn first.
  record->UnlockPayment();
  _unreleasedPayments->ReplacePaymentToEnd(record);
  // A refusal is an answer, so the loop goes on in the next frame; other errors make it wait
  // longer.
  _lastRetryFailed = state->error() != kRefusedText;
  // Counts failures across records, not for one record, and a success does not reset it. With
  // maxAttemps at 5, the sixth failure asks the loop for its 60-second pause and starts the count
  // at 0 again.
  ++_attempts;
  if (_attempts > maxAttemps) {
    _failedAttempsExceeded = true;
    _attempts = 0;
    if (!_wasShowedError) ShowCantPurchaseDialog(purchaseInfo, record->sku);
  }
}

// Runs at most once for this object, since _wasShowedError is not cleared again. A missing product
// leaves packName unset and an unreadable receipt gives an empty transaction id; the dialog is
// requested all the same.
void ReceiptPayments::ShowCantPurchaseDialog(const std::string& purchaseInfo, const std::string& sku) {
  FailedPurchaseInfo info;
  if (auto product = GetStoreProductInfoById(sku)) info.packName = product->metadata.localizedTitle;
  info.transactionId = TransactionIdOf(purchaseInfo, "", [this](const std::string& m) { LogFault(m); });
  if (_uiManager) _uiManager->ShowDialogOnce<UI::CantPurchaseDialogKey>(info);
  Statistic::Send("cant_purchase_shown", sku, "");
  _wasShowedError = true;
}

engine::Routine ReceiptPayments::UnreleasedPurchasesLoop(std::weak_ptr<ReceiptPayments> weak, uint64_t generation) {
  while (true) {
    // This value stays when no record is unlocked: the loop looks again after a second.
    float delay = hoverDelaySec;
    {
      // The strong pointer lives in this inner block. It is held through the verification but not
      // through the pause below, so the back-end can be destroyed during the pause; the next lock
      // then fails and the loop ends.
      auto self = weak.lock();
      if (!self || self->_generation != generation || !self->_unreleasedPayments) co_return;
      UnreleasedPaymentsDataPtr record =
          self->_unreleasedPayments->GetUnlockedPaymentCount() > 0 ? self->_unreleasedPayments->GetFirstUnlockedUnreleasedPayment()
                                                                   : nullptr;
      if (record) {
        // Locked before the wait so that the record is not picked twice; FinishVerification
        // unlocks it after a failure.
        record->isLocked = true;
        auto state = std::make_shared<ProgressState>();
        co_await state->SafeContinue(self->VerifyPurchase(state, record));
        if (self->_generation != generation) co_return;
        // FinishVerification sets this flag just on its failure path. Without the reset, a success
        // would inherit the delay of the failure before it.
        self->_lastRetryFailed = false;
        self->FinishVerification(state, record->paymentInfo);
        if (state->isFailed() && state->error() != kDuplicateText) {
          Statistic::SendError("purchase_validation_failed", record->sku);
          Statistic::Send("purchase_not_validated", record->sku, "");
          self->LogFault("Failed to verify purchase " + record->sku + ":" + state->error());
        } else {
          Statistic::Send("purchase_validated", record->sku, "");
        }
        // A server that did not answer is asked again later and later, never every frame.
        if (self->_failedAttempsExceeded) delay = longDelaySec;
        else if (self->_lastRetryFailed) {
          // Unanswered requests in a row wait 2, 4, 8, 16 and 32 seconds and then 60, because min
          // caps the doubled 64.
          delay = self->_retryDelaySec;
          self->_retryDelaySec = std::min(self->_retryDelaySec * 2, longDelaySec);
        } else {
          delay = shortDelaySec;
        }
        // Cleared after use, so one run of failures buys one long pause.
        self->_failedAttempsExceeded = false;
      }
    }
    // Even a zero delay gives up the frame, so a receipt that is refused again and again cannot
    // hold the thread in this loop.
    if (delay > 0) co_await engine::WaitSeconds(delay);
    else co_await engine::NextFrame();
  }
}

void ReceiptPayments::Reset() {
  ReleaseStore();
  EndSignIn(kLoggedOutText);
}

void ReceiptPayments::ResetForNewSetup() {
  ReleaseStore();
  EndSignIn(kConfirmingText);
}

void ReceiptPayments::EndSignIn(const char* buyerText) {
  _storeInitialized->Reset();
  // The retry loop and the verifications of this back-end end here; its purchases stay in their
  // files for the next back-end that serves the account.
  ++_generation;
  // Has to run before the reset below drops the records. The text is stored before Continue so
  // that a PurchasePack that wakes up reports it.
  if (_unreleasedPayments)
    for (int32_t i = 0; i < _unreleasedPayments->GetPaymentCount(); ++i)
      if (auto r = _unreleasedPayments->GetPayment(i); r && r->completed && r->completed->keepWaiting()) {
        r->outcomeError = buyerText;
        r->completed->Continue();
        // The buying routine may stop with the account's session: the buyer is told here.
        if (r->state && !r->state->isFailed() && r->state->progress() < 1) r->state->OnFailed(buyerText);
      }
  _unreleasedPayments.reset();
  _purchaseRunning = false;
  _purchaseSku.clear();
  // This is for a buyer who still waits for the store and not for the server: that wait hangs on
  // _purchaseSync, not on a record.
  _purchaseError = buyerText;
  if (_purchaseSync) _purchaseSync->Continue();
}

// ---- Coin packs

engine::Routine ReceiptPayments::UpdatePacks() {
  auto self = shared_from_this();
  co_await ReloadCoinPacks(_backendConnection, _packsUpdated, _facadeLife, verbose());
}

// Static and fed through its parameters, so it needs no back-end object.
engine::Routine ReceiptPayments::ReloadCoinPacks(Network::BackendConnection* backendConnection, Utils::Event<>* packsUpdated,
                                                 std::weak_ptr<char> ownerLife, bool verbose) {
  if (!backendConnection) co_return;
  auto state = std::make_shared<Network::ResponseState<Network::GetCoinPacksResponse>>();
  co_await backendConnection->SendServerRequestAsync<Network::GetCoinPacksRequest, Network::GetCoinPacksResponse>(
      state, Network::GetCoinPacksRequest{});
  if (state->isFailed() || !state->result()) {
    Statistic::SendError("purchases_packs_update_error", state->error());
    Logg::LogError("[MobilePayments] Failed to update packs: " + state->error());
    co_return;
  }
  // Looked up after the request, so the packs go into the configuration present at that time.
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->products || !config->products->productsIaps || !config->products->productsIaps->coinsPacks) {
    Logg::LogError("[MobilePayments] Failed to update packs - cant set packs");
    co_return;
  }
  config->products->productsIaps->coinsPacks->SetPacks(
      std::make_shared<std::vector<Config::ProductsPack>>(std::move(state->result()->packs)));
  // Raised after SetPacks, so that listeners find the new packs in the configuration.
  if (packsUpdated && !ownerLife.expired()) packsUpdated->Invoke();
  if (verbose) Logg::Log("[MobilePayments] Packs updated");
}

// ---- Statistics

int32_t ReceiptPayments::GetComission(const std::string& countryId) {
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->commissions) return 0;
  // The first region whose id matches exactly wins, and upper and lower case count as different.
  for (const auto& region : config->commissions->regions)
    if (region.countryId == countryId) return region.percent;
  return 0;
}

// Both percentages come off the full price and not one after the other: 10.00 with 20 and 30 gives
// 10 * 50 / 100 = 5.00, where chained cuts would give 5.60.
double ReceiptPayments::AdjustedPrice(double price, int32_t regionPercent, int32_t storePercent) {
  return price * (100 - regionPercent - storePercent) / 100.0;
}

void ReceiptPayments::SendPurchaseStatistics(const VorlPayProduct& product, const std::string& sku,
                                             const std::string& transactionID) {
  SendPurchaseStatisticsFor(product, sku, transactionID, _placeFrom, subscriptionSkus);
}

void ReceiptPayments::SendPurchaseStatisticsFor(const VorlPayProduct& product, const std::string& sku,
                                                const std::string& transactionID, const std::string& placeFrom,
                                                const std::vector<std::string>& subscriptionSkus) {
  const double price = product.metadata.localizedPrice;
  const std::string& currency = product.metadata.isoCurrencyCode;
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const std::string region = DeviceRegionCode();
  // Both stay 0 without a commission table, and the adjusted price then equals the store price.
  int32_t regionPercent = 0;
  int32_t storePercent = 0;
  if (config && config->commissions) {
    regionPercent = GetComission(region);
    storePercent = config->commissions->googlePlay;
  }
  // The texts with two decimals go to the log and to Statistic, while the attribution and
  // analytics calls below get the unrounded number. snprintf cuts a text that is too long instead
  // of writing past the buffer.
  char priceText[32];
  std::snprintf(priceText, sizeof priceText, "%.2f", price);
  const double adjusted = AdjustedPrice(price, regionPercent, storePercent);
  char adjustedText[32];
  std::snprintf(adjustedText, sizeof adjustedText, "%.2f", adjusted);
  Logg::Log(std::string("[MobilePayments] Sending purchase statistics: ") + priceText + currency + " - " + sku + " - " +
            transactionID + ", region commission " + std::to_string(regionPercent) + "% for region " + region +
            ", store commission " + std::to_string(storePercent) + "% isSandbox:" + (SandboxPurchases() ? "True" : "False"));
  // A subscription skips these two services but is still reported through Statistic below.
  if (std::find(subscriptionSkus.begin(), subscriptionSkus.end(), sku) == subscriptionSkus.end()) {
    AppsFlyerStatistic::SendPurchaseData(adjusted, currency);
    FirebaseStatistic::SendPurchaseData(adjusted, currency);
  }
  Statistic::Send("purchase_success", sku, placeFrom);
  Statistic::Send("purchase_comission", 1, sku, placeFrom, "", StatisticData{{"comission", IntOrString(regionPercent)}},
                  std::nullopt);
  Statistic::Send("purchase_statistic", 1, sku, placeFrom, "", std::nullopt,
                  StatisticData{{"price", IntOrString(std::string(priceText))},
                                {"adjustPrice", IntOrString(std::string(adjustedText))},
                                {"currency", IntOrString(currency)},
                                {"tid", IntOrString(transactionID)},
                                {"comission", IntOrString(regionPercent)}});
  if (!transactionID.empty()) Statistic::Send("purchase_success_id", sku + " - " + transactionID, placeFrom);
}

}  // namespace Vorl::Payments
