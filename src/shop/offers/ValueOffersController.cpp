/*
 * Follows the active value offer of GameConfig: it starts a countdown to the offer's finish time,
 * opens its dialog and ends it. Initialize and the module update lead to CheckTimer, which
 * announces the start and arms the timer. Expiry and RemoveOffer share EndOffer, so listeners see
 * the same sequence for both. The dialog takes a separate path through a routine that waits for
 * the store, so it can open well after it was asked for.
 */
#include "shop/offers/ValueOffersController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "ui/widgets/ProductsUtils.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/OfferStore.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Offers::OfferClock;
using Offers::OfferClocks;

namespace {

std::shared_ptr<Config::ValueOffersConfig> ValueOfferRecord() {
  return GameConfig::hasInstance() ? GameConfig::instance()->valueOffersConfig() : nullptr;
}

}  // namespace

ValueOffersController::ValueOffersController() : _timer(std::make_unique<Offers::CompletionTimer>()) {}

ValueOffersController::~ValueOffersController() {
  Clear();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_dialogRoutine);
}

// Clear runs first so that a second call replaces the module subscription instead of doubling it.
// The end callback is stored before CheckTimer can start a countdown that uses it.
void ValueOffersController::Initialize(std::function<void()> clearValueOffer) {
  Clear();
  ++initializeCount;
  initialized = true;
  _clearValueOffer = std::move(clearValueOffer);
  if (_modulesController)
    _modulesSubscription =
        _modulesController->onModulesUpdated.Add([this](const std::vector<std::string>& keys) { OnModulesUpdated(keys); });
  if (isInitializedConfigAndHasOffer()) CheckTimer();
}

void ValueOffersController::Clear() {
  initialized = false;
  if (_modulesController && _modulesSubscription) _modulesController->onModulesUpdated.RemoveRegistration(_modulesSubscription);
  _modulesSubscription = 0;
}

bool ValueOffersController::isInitializedConfigAndHasOffer() const {
  auto record = ValueOfferRecord();
  return GameConfig::hasInstance() && GameConfig::instance()->valueOfferEnabled() && record && record->activeOffer;
}

// Reads the record alone and not the module switch, so callers inside the class check
// isInitializedConfigAndHasOffer first. A finish time of 0 gives 0 seconds, and larger values are
// capped at INT32_MAX before the cast to int.
int ValueOffersController::GetLeftTimer() const {
  auto record = ValueOfferRecord();
  if (!record || !record->activeOffer || record->activeOffer->finishTime == 0) return 0;
  const int64_t left =
      OfferClocks::SecondsLeft(OfferClock::ServerRealtime, static_cast<int64_t>(record->activeOffer->finishTime));
  return static_cast<int>(std::min<int64_t>(left, INT32_MAX));
}

Config::ValueOfferType ValueOffersController::GetCurrentOfferType() const {
  auto record = ValueOfferRecord();
  return record && record->activeOffer ? record->activeOffer->id : static_cast<Config::ValueOfferType>(0);
}

void ValueOffersController::CheckTimer() {
  const int left = GetLeftTimer();
  // An offer without a finish time stops here: it gets no onStarted and no countdown, though its
  // dialog can still be opened.
  if (left < 1) return;
  onStarted.Invoke();
  _timer->Start(left, [this] { EndOffer(); });
}

void ValueOffersController::EndOffer() {
  // The record is cleared through the owner's callback first, and onCompleted follows once the
  // timer is stopped.
  if (_clearValueOffer) _clearValueOffer();
  _timer->Stop();
  onCompleted.Invoke();
}

void ValueOffersController::RemoveOffer() { EndOffer(); }

void ValueOffersController::OnModulesUpdated(const std::vector<std::string>& keys) {
  // Updates of other modules must leave the magic boxes and the countdown alone, so the key is
  // checked before anything else.
  if (std::find(keys.begin(), keys.end(), "value_offer") == keys.end()) return;
  // A new value offer replaces the timed packs on sale: the magic boxes start again without them.
  if (GameConfig::hasInstance() && GameConfig::instance()->magicBoxesConfig)
    GameConfig::instance()->magicBoxesConfig->ResetPacks({}, _magicBoxesController ? &_magicBoxesController->packsReset : nullptr);
  // The packs above are reset even when the update leaves no active offer; the timer and the
  // dialog need one.
  if (!isInitializedConfigAndHasOffer()) return;
  CheckTimer();
  CheckAndShowActiveOfferDialog("auto");
}

bool ValueOffersController::CheckAndShowActiveOfferDialog(const std::string& fromPlc) {
  onOfferChecked.Invoke(fromPlc);
  if (!isInitializedConfigAndHasOffer()) return false;
  // A new request replaces one still waiting for the store, so a single dialog opens, with the
  // latest place.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_dialogRoutine);
  _dialogRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(ShowWhenStoreReady(fromPlc));
  // True means that the routine was started; the dialog itself may still be waiting.
  return true;
}

// The place is taken by value because the caller's string may be gone by the time the store is
// ready.
engine::Routine ValueOffersController::ShowWhenStoreReady(std::string fromPlc) {
  co_await Offers::OfferStore::WaitForStore();
  // The wait can end without a ready store, so its state is checked again before the dialog is
  // opened.
  if (!Offers::OfferStore::IsInitialized() || !UI::Openers::hasInstance()) co_return;
  UI::Openers::instance()->ShowDialogImmediately<UI::ValueOffersDialogKey>(fromPlc);
}

void ValueOffersController::PurchasePack(const std::string& skuId, std::function<void()> success,
                                         std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  // Both callbacks are handed on to the store. The offer is not ended here; that takes a call to
  // RemoveOffer.
  Offers::OfferStore::PurchasePack(skuId, fromPlc, std::move(success), std::move(failed));
}

void ValueOffersController::AddProduct(const ProductBasic& product) {
  if (_playerStats) UI::ProductsUtils::AddPurchasedProduct(*_playerStats, product.id, static_cast<int64_t>(product.count));
}

}  // namespace Vorl
