#include "shop/payments/store/PaymentStore.h"

#include <algorithm>
#include <cstdio>

#include "analytics/AppsFlyerInit.h"
#include "analytics/IntOrString.h"
#include "analytics/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/StoreProductRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/ShortProfile.h"
#include "data/player/Profile.h"
#include "dialogs/shop/MonetisationDialogs.h"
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

// The verification tells the server whether the purchase was made in a developer build; only the
// build decides it, never an answer or a setting.
constexpr bool kSandboxPurchases =
#ifndef NDEBUG
    true;
#else
    false;
#endif

// One store per process, as the package has it.
std::shared_ptr<platform::StoreController>& StoreHandle() {
  static std::shared_ptr<platform::StoreController> handle;
  return handle;
}

void LogStore(const std::string& message) { Logg::Log("[PaymentStore] " + message); }
void LogStoreFault(const std::string& message) { Logg::LogError("[PaymentStore] " + message); }

VorlPayProduct ProductFromStore(const platform::StoreProduct& p) {
  VorlPayProduct product;
  product.metadata = p.metadata;
  product.definitionId = p.definition.id;
  product.storeSpecificId = p.definition.storeSpecificId;
  product.isSubscription = p.definition.type == platform::StoreProductType::Subscription;
  product.receipt = p.receipt;
  return product;
}

std::string TransactionIdOf(const std::string& receiptText, const std::string& fallback) {
  Receipt receipt;
  std::string error;
  if (!ReadStoreRecord(receiptText, receipt, error)) {
    LogStoreFault("Can not read the transaction id of a receipt: " + error);
    return fallback;
  }
  return receipt.transactionID;
}

uint64_t SignedInUserId(Network::BackendConnection* backend) {
  PlayerStats* player = backend ? backend->playerStats() : nullptr;
  return player ? player->profile().userId : 0;
}

std::string DeviceRegionCode() {
  const std::string name = engine::Culture::name();
  const auto underscore = name.find('_');
  return underscore == std::string::npos ? std::string() : name.substr(underscore + 1, 2);
}

}  // namespace

PaymentStore::PaymentStore(Utils::Event<>* storeInitializedAction, Utils::Event<>* packsUpdated,
                           Utils::Event<>* onPurchaseSuccess, const bool* verboseLogging, std::weak_ptr<char> facadeLife)
    : _storeInitialized(std::make_shared<WaitCallback>()),
      _storeInitializedAction(storeInitializedAction),
      _packsUpdated(packsUpdated),
      _onPurchaseSuccess(onPurchaseSuccess),
      _verboseLogging(verboseLogging),
      _facadeLife(std::move(facadeLife)) {}

PaymentStore::~PaymentStore() = default;

bool PaymentStore::isInitialized() const { return StoreHandle() && _unreleasedPayments; }

void PaymentStore::SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager,
                                     PaymentOffersController*) {
  _backendConnection = backendConnection;
  _uiManager = uiManager;
}

engine::Routine PaymentStore::InitializePurchasing(PurchasingSkus skus) {
  if (StoreHandle()) co_return;
  subscriptionSkus.clear();
  std::vector<platform::StoreProductDefinition> products;
  auto add = [&](const std::vector<std::string>& ids, bool subscription, const char* prefix, const char* countText) {
    for (const auto& id : ids) {
      if (id.empty()) continue;
      products.push_back({id, id, subscription ? platform::StoreProductType::Subscription : platform::StoreProductType::Consumable});
      if (subscription) subscriptionSkus.push_back(id);
      if (verbose()) Logg::LogTrace(std::string("[PaymentStore] ") + prefix + id);
    }
    if (countText) LogStore(std::string(countText) + std::to_string(ids.size()));
  };
  add(skus.skuIds, false, "Sku: ", "initialized bank packs: ");
  add(skus.skuVipIds, true, "Sku vip: ", "initialized vip packs: ");
  add(skus.skuSuperVipIds, true, "Sku super vip: ", "initialized super vip packs: ");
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
  platform::PlatformStore::Initialize(weak_from_this(), std::move(products));
  co_return;
}

void PaymentStore::OnInitialized(std::shared_ptr<platform::StoreController> controller) {
  LogStore("OnInitialized iaps");
  StoreHandle() = std::move(controller);
  RunUnreleasedPurchasesCheck();
  _storeInitialized->Continue();
  Raise(_storeInitializedAction);
}

void PaymentStore::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
  Statistic::SendError("purchases_init_failed", platform::ToString(reason));
  LogStore(std::string("OnInitializeFailed InitializationFailureReason with message:") + platform::ToString(reason) + ", " + message);
}

void PaymentStore::RunUnreleasedPurchasesCheck() {
  _unreleasedPayments = std::make_unique<UnreleasedPayments>(verbose(), SignedInUserId(_backendConnection));
  _unreleasedPayments->CheckFilesVersion();
  _unreleasedPayments->ReadUnreleasedPaymentsAll();
  CoroutinesHost::StartCoroutine(UnreleasedPurchasesLoop(weak_from_this(), ++_generation));
}

// ---- Buying

engine::Routine PaymentStore::PurchasePack(ProgressStatePtr state, std::string skuId, std::string placeFrom, int32_t saleId,
                                           std::string source, uint64_t idUserTo) {
  // The store serves one purchase at a time: a second one would take over the first's wait.
  if (_purchaseRunning) {
    state->OnFailed(kBusyText);
    co_return;
  }
  _purchaseRunning = true;
  auto self = shared_from_this();
  _placeFrom = placeFrom;
  Statistic::Send("purchase_init", skuId, placeFrom, source);
  UnreleasedPaymentsDataPtr record;
  if (_unreleasedPayments) {
    record = std::make_shared<UnreleasedPaymentsData>();
    record->sku = skuId;
    record->saleId = saleId;
    record->completed = std::make_shared<WaitCallback>();
    record->isLocked = true;
    record->state = state;
    record->source = source;
    record->idUserTo = idUserTo;
    record->userId = SignedInUserId(_backendConnection);
    _unreleasedPayments->AddPayment(record);
  }
  co_await BuyProductById(state, skuId);
  if (state->isFailed() || !record) {
    if (record && _unreleasedPayments && !record->hasPaymentInfo) _unreleasedPayments->RemovePayment(record);
    if (record) record->completed.reset();
    _purchaseRunning = false;
    co_return;
  }
  // The server's answer, also through retries, is awaited for a bounded time: a player never
  // waits without end on a server that is down; the purchase stays pending and is credited later.
  float waited = 0;
  while (record->completed && record->completed->keepWaiting() && waited < kVerificationWaitSec) {
    co_await engine::WaitSeconds(0.25f);
    waited += 0.25f;
  }
  _purchaseRunning = false;
  if (record->released) {
    Statistic::Send("purchase_completed_success", skuId, placeFrom);
    state->Complete();
    co_return;
  }
  state->OnFailed(record->outcomeError.empty() ? kVerifyingText : record->outcomeError);
  Statistic::Send("purchase_completed_failed", skuId, placeFrom);
}

engine::Routine PaymentStore::BuyProductById(ProgressStatePtr state, std::string productId) {
  _purchaseSync = std::make_shared<WaitCallback>();
  _purchaseError.clear();
  const auto& store = StoreHandle();
  if (!store || !_unreleasedPayments) {
    Statistic::SendError("purchases_not_initialized", "");
    LogStoreFault(std::string("BuyProductById FAIL:") + kNotInitializedText);
    state->OnFailed(kNotInitializedText);
    co_return;
  }
  const platform::StoreProduct* product = store->WithId(productId);
  if (!product || !product->availableToPurchase) {
    Statistic::SendError("purchase_unavailable", productId);
    LogStoreFault(std::string("BuyProductById: FAIL.") + kUnavailableText);
    state->OnFailed(kUnavailableText);
    co_return;
  }
  Statistic::Send("purchase_store_init", productId, "");
  LogStore("Purchasing product asynchronously: " + productId);
  auto sync = _purchaseSync;
  store->InitiatePurchase(productId);
  co_await engine::WaitFor(*sync);
  if (!_purchaseError.empty()) state->OnFailed(_purchaseError);
}

platform::PurchaseProcessingResult PaymentStore::ProcessPurchase(const platform::StoreProduct& purchased) {
  const std::string& sku = purchased.definition.id;
  // The receipt is a secret: only the product goes into the log.
  LogStore("Process purchase: " + sku);
  auto sync = _purchaseSync;
  if (!_unreleasedPayments) {
    // Not ours to keep: the store delivers it again at the next initialisation.
    return platform::PurchaseProcessingResult::Pending;
  }
  if (verbose()) LogStore("Purchase " + sku + " succeeded " + UnreleasedPayments::Masked(purchased.receipt));
  UnreleasedPaymentsDataPtr record = _unreleasedPayments->WritePayment(purchased.receipt, sku, "");
  if (!record) {
    Statistic::SendError("purchase_unreleased_null", sku);
    LogStoreFault("Failed to get unreleased payment: " + sku);
    // Unwritten, the purchase stays the store's: it is not confirmed and comes back at the next
    // start. The waiting buyer is told so.
    for (const auto& r : _unreleasedPayments->GetPaymentsBySku(sku))
      if (!r->hasPaymentInfo && r->completed) {
        r->outcomeError = kNotSavedText;
        r->completed->Continue();
      }
    if (sync) sync->Continue();
    return platform::PurchaseProcessingResult::Pending;
  }
  CoroutinesHost::StartCoroutine(TryReleasePurchaseByServer(record));
  if (sync) sync->Continue();
  // The receipt is on disk (written atomically): the store may finish the transaction now.
  return platform::PurchaseProcessingResult::Complete;
}

void PaymentStore::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason,
                                    const std::string& message) {
  const std::string reasonName = platform::ToString(reason);
  LogStore("OnPurchaseFailed  reason: " + reasonName + ", msg: " + message);
  Statistic::SendError("purchase_failed", reasonName);
  Statistic::Send("purchase_failed", product.definition.storeSpecificId, "");
  Statistic::Send("purchase_failed_r", reasonName, "");
  LogStore("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId + "', PurchaseFailureReason: " + reasonName);
  if (_unreleasedPayments)
    for (const auto& r : _unreleasedPayments->GetPaymentsBySku(product.definition.id))
      if (r->filePath.empty()) _unreleasedPayments->RemovePayment(r);
  _purchaseError = reasonName;
  if (_purchaseSync) _purchaseSync->Continue();
}

void PaymentStore::OnPurchaseDeferred(const platform::StoreProduct& product) {
  LogStore("Purchase deferred by the store: " + product.definition.id);
  Statistic::Send("purchase_deferred", product.definition.id, _placeFrom);
  // The purchase reaches ProcessPurchase when it completes, with no buyer waiting.
  if (_unreleasedPayments)
    for (const auto& r : _unreleasedPayments->GetPaymentsBySku(product.definition.id))
      if (r->filePath.empty()) _unreleasedPayments->RemovePayment(r);
  _purchaseError = kDeferredText;
  if (_purchaseSync) _purchaseSync->Continue();
}

// ---- Verification

engine::Routine PaymentStore::TryReleasePurchaseByServer(UnreleasedPaymentsDataPtr record) {
  auto self = shared_from_this();
  const uint64_t generation = _generation;
  // The verification has a state of its own: the buyer is told the final outcome, not the first try's.
  auto state = std::make_shared<ProgressState>();
  co_await state->SafeContinue(VerifyPurchase(state, record));
  if (generation != _generation) co_return;
  FinishVerification(state, record->paymentInfo);
  if (state->isSuccess() || state->error() == kDuplicateText) {
    Statistic::Send("purchase_validated", record->sku, "");
    co_return;
  }
  const std::string transactionId = TransactionIdOf(record->paymentInfo, "unknown");
  Statistic::SendError("purchase_validation_failed_first", record->sku + " - " + transactionId);
  Statistic::SendError("purchase_validation_failed", record->sku);
  Statistic::Send("purchase_not_validated", record->sku, "");
  LogStoreFault("Failed to verify purchase of " + record->sku + " in first try:" + state->error());
}

engine::Routine PaymentStore::VerifyPurchase(ProgressStatePtr state, UnreleasedPaymentsDataPtr payment) {
  auto fail = [&](const char* statistic, const char* error, const char* log) {
    Statistic::SendError(statistic, "");
    state->OnFailed(error);
    LogStoreFault(log);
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
  Network::BuyProductGooglePlayRequest request;
  request.response = *payload.json;
  request.sandbox = kSandboxPurchases;
  request.signature = payload.signature;
  request.developerPayload = DeveloperPayloadText(purchaseData.productId, payment->saleId);
  request.source = payment->source;
  request.idUserTo = payment->idUserTo;
  if (auto product = GetStoreProductInfoById(payment->sku)) {
    request.isoCurrencyCode = product->metadata.isoCurrencyCode;
    request.localizedPrice = product->metadata.localizedPrice;
  } else {
    LogStoreFault("Can not send completed payment statistics: can not find product " + payment->sku);
  }
  auto answer = std::make_shared<Network::ResponseState<Network::BuyProductGooglePlayResponse>>();
  co_await _backendConnection
      ->SendServerRequestAsync<Network::BuyProductGooglePlayRequest, Network::BuyProductGooglePlayResponse>(answer, request);
  if (answer->isFailed()) state->OnFailed(answer->error().empty() ? std::string("Verify failed: request failed") : answer->error());
  else if (!answer->result() || !answer->result()->result)
    state->OnFailed(answer->result() && answer->result()->duplicate ? kDuplicateText : "Server didn't accept purchase");
  state->Complete();
}

void PaymentStore::FinishVerification(const ProgressStatePtr& state, const std::string& purchaseInfo) {
  if (!_unreleasedPayments) return;
  const int32_t index = _unreleasedPayments->GetPaymentIndex(purchaseInfo);
  if (index < 0) {
    Statistic::SendError("purchase_can_not_find_unreleased", "");
    state->OnFailed("Can't find payment by index in FinishVerification");
    LogStoreFault(state->error());
    return;
  }
  UnreleasedPaymentsDataPtr record = _unreleasedPayments->GetPayment(index);
  if (!record) {
    Statistic::SendError("purchase_can_not_find_unreleased_id", "");
    state->OnFailed("Cant get payment by idx");
    LogStoreFault(state->error());
    return;
  }
  const bool duplicate = state->error() == kDuplicateText;
  if (state->isSuccess() || duplicate) {
    // Verified now, or credited by the server before: either way the purchase is done.
    record->released = true;
    if (record->completed) record->completed->Continue();
    _unreleasedPayments->RemovePaymentFromUnreleased(record);
    _retryDelaySec = firstRetryDelaySec;
    if (!duplicate) {
      auto product = GetStoreProductInfoById(record->sku);
      Receipt receipt;
      std::string error;
      if (!product) LogStoreFault("Can not send completed payment statistics: can not find product " + record->sku);
      else if (!ReadStoreRecord(record->paymentInfo, receipt, error))
        LogStoreFault("Can not send completed payment statistics: can not parse receipt " + error);
      else SendPurchaseStatistics(*product, record->sku, receipt.transactionID);
    }
    Raise(_onPurchaseSuccess);
    CoroutinesHost::StartCoroutine(UpdatePacks());
    return;
  }
  record->UnlockPayment();
  _unreleasedPayments->ReplacePaymentToEnd(record);
  _lastRetryFailed = true;
  ++_attempts;
  if (_attempts > maxAttemps) {
    _failedAttempsExceeded = true;
    _attempts = 0;
    if (!_wasShowedError) ShowCantPurchaseDialog(purchaseInfo, record->sku);
  }
}

void PaymentStore::ShowCantPurchaseDialog(const std::string& purchaseInfo, const std::string& sku) {
  FailedPurchaseInfo info;
  if (auto product = GetStoreProductInfoById(sku)) info.packName = product->metadata.localizedTitle;
  info.transactionId = TransactionIdOf(purchaseInfo, "");
  if (_uiManager) _uiManager->ShowDialog<FeatureDialogs::CantPurchaseDialog>(info);
  Statistic::Send("cant_purchase_shown", sku, "");
  _wasShowedError = true;
}

engine::Routine PaymentStore::UnreleasedPurchasesLoop(std::weak_ptr<PaymentStore> weak, uint64_t generation) {
  while (true) {
    float delay = hoverDelaySec;
    {
      auto self = weak.lock();
      if (!self || self->_generation != generation || !self->_unreleasedPayments) co_return;
      UnreleasedPaymentsDataPtr record =
          self->_unreleasedPayments->GetUnlockedPaymentCount() > 0 ? self->_unreleasedPayments->GetFirstUnlockedUnreleasedPayment()
                                                                   : nullptr;
      if (record) {
        record->isLocked = true;
        auto state = std::make_shared<ProgressState>();
        co_await state->SafeContinue(self->VerifyPurchase(state, record));
        if (self->_generation != generation) co_return;
        self->_lastRetryFailed = false;
        self->FinishVerification(state, record->paymentInfo);
        if (state->isFailed() && state->error() != kDuplicateText) {
          Statistic::SendError("purchase_validation_failed", record->sku);
          Statistic::Send("purchase_not_validated", record->sku, "");
          LogStoreFault("Failed to verify purchase " + record->sku + ":" + state->error());
        } else {
          Statistic::Send("purchase_validated", record->sku, "");
        }
        // A server that refuses is asked again later and later, never every frame.
        if (self->_failedAttempsExceeded) delay = longDelaySec;
        else if (self->_lastRetryFailed) {
          delay = self->_retryDelaySec;
          self->_retryDelaySec = std::min(self->_retryDelaySec * 2, longDelaySec);
        } else {
          delay = 0;
        }
        self->_failedAttempsExceeded = false;
      }
    }
    if (delay > 0) co_await engine::WaitSeconds(delay);
    else co_await engine::NextFrame();
  }
}

// ---- Store data

std::optional<VorlPayProduct> PaymentStore::GetStoreProductInfoById(const std::string& skuId) const {
  const auto& store = StoreHandle();
  if (!store || skuId.empty()) return std::nullopt;
  const platform::StoreProduct* product = store->WithId(skuId);
  if (!product) return std::nullopt;
  return ProductFromStore(*product);
}

std::string PaymentStore::GetStoreCurrencyCode() const {
  if (!isInitialized()) return {};
  for (const auto& p : StoreHandle()->products())
    if (!p.metadata.isoCurrencyCode.empty()) return p.metadata.isoCurrencyCode;
  return {};
}

engine::Routine PaymentStore::UpdatePacks() {
  auto self = shared_from_this();
  co_await ReloadCoinPacks(_backendConnection, FacadeAlive() ? _packsUpdated : nullptr, verbose());
}

engine::Routine PaymentStore::ReloadCoinPacks(Network::BackendConnection* backendConnection, Utils::Event<>* packsUpdated,
                                              bool verbose) {
  if (!backendConnection) co_return;
  auto state = std::make_shared<Network::ResponseState<Network::GetCoinPacksResponse>>();
  co_await backendConnection->SendServerRequestAsync<Network::GetCoinPacksRequest, Network::GetCoinPacksResponse>(
      state, Network::GetCoinPacksRequest{});
  if (state->isFailed() || !state->result()) {
    Statistic::SendError("purchases_packs_update_error", state->error());
    Logg::LogError("[MobilePayments] Failed to update coin packs: " + state->error());
    co_return;
  }
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->products || !config->products->productsIaps || !config->products->productsIaps->coinsPacks) {
    LogStoreFault("Failed to update packs - cant set packs");
    co_return;
  }
  config->products->productsIaps->coinsPacks->SetPacks(
      std::make_shared<std::vector<Config::ProductsPack>>(std::move(state->result()->packs)));
  if (packsUpdated) packsUpdated->Invoke();
  if (verbose) LogStore("Packs updated");
}

void PaymentStore::Reset() {
  StoreHandle().reset();
  _storeInitialized->Reset();
  // The retry loop and the verifications of this account end here; its purchases stay in their
  // files and are verified at its next sign-in.
  ++_generation;
  if (_unreleasedPayments)
    for (int32_t i = 0; i < _unreleasedPayments->GetPaymentCount(); ++i)
      if (auto r = _unreleasedPayments->GetPayment(i); r && r->completed && r->completed->keepWaiting()) {
        r->outcomeError = kLoggedOutText;
        r->completed->Continue();
      }
  _unreleasedPayments.reset();
  _purchaseRunning = false;
  _purchaseError = kLoggedOutText;
  if (_purchaseSync) _purchaseSync->Continue();
}

void PaymentStore::ForgetStoreForTests() { StoreHandle().reset(); }

// ---- Statistics

int32_t PaymentStore::GetComission(const std::string& countryId) {
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->commissions) return 0;
  for (const auto& region : config->commissions->regions)
    if (region.countryId == countryId) return region.percent;
  return 0;
}

double PaymentStore::AdjustedPrice(double price, int32_t regionPercent, int32_t storePercent) {
  return price * (100 - regionPercent - storePercent) / 100.0;
}

void PaymentStore::SendPurchaseStatistics(const VorlPayProduct& product, const std::string& sku, const std::string& transactionID) {
  SendPurchaseStatisticsFor(product, sku, transactionID, _placeFrom, subscriptionSkus);
}

void PaymentStore::SendPurchaseStatisticsFor(const VorlPayProduct& product, const std::string& sku,
                                             const std::string& transactionID, const std::string& placeFrom,
                                             const std::vector<std::string>& subscriptionSkus) {
  const double price = product.metadata.localizedPrice;
  const std::string& currency = product.metadata.isoCurrencyCode;
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const std::string region = DeviceRegionCode();
  int32_t regionPercent = 0;
  int32_t storePercent = 0;
  if (config && config->commissions) {
    regionPercent = GetComission(region);
    storePercent = config->commissions->googlePlay;
  }
  char priceText[32];
  std::snprintf(priceText, sizeof priceText, "%.2f", price);
  const double adjusted = AdjustedPrice(price, regionPercent, storePercent);
  char adjustedText[32];
  std::snprintf(adjustedText, sizeof adjustedText, "%.2f", adjusted);
  LogStore(std::string("Sending purchase statistics: ") + priceText + currency + " - " + sku + " - " + transactionID +
      ", region commission " + std::to_string(regionPercent) + "% for region " + region + ", store commission " +
      std::to_string(storePercent) + "% isSandbox:" + (kSandboxPurchases ? "True" : "False"));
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
