/*
 * Runs a timed offer from the module's record to its end. Initialize subscribes to module updates
 * and starts the completion timer from the record's finish time; an update naming this module
 * starts it again. Time running out and a completed purchase both lead to RemoveOffer, which calls
 * the clearing callback and raises onCompleted. The dialog has its own path: a routine waits for
 * the store, then checks the offer again before opening it.
 */
#include "shop/offers/RichEffectOffersController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <climits>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/RewardRecords.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/OfferStore.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Offers::OfferClock;
using Offers::OfferClocks;

RichEffectOffersController::RichEffectOffersController() : _timer(std::make_unique<Offers::CompletionTimer>()) {}

RichEffectOffersController::~RichEffectOffersController() {
  Clear();
  // Clear ends only the subscription. The timer's callback and the dialog routine also use this
  // object, so they are stopped here.
  _timer->Stop();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_dialogRoutine);
}

std::shared_ptr<Config::RichEffectsRealOffersConfig> RichEffectOffersController::offer() const {
  if (!GameConfig::ModuleEnabled<Config::RichEffectsConfig>()) return nullptr;
  auto record = GameConfig::ModuleConfig<Config::RichEffectsConfig>();
  return record ? record->offersConfig : nullptr;
}

bool RichEffectOffersController::isEnabled() const { return offer() != nullptr; }

bool RichEffectOffersController::IsOfferEnabledAndHaveData() const {
  auto current = offer();
  return current && !current->offersData.empty() && current->offerType != Config::RichEffectOfferType::none;
}

void RichEffectOffersController::Initialize(std::function<void()> clearRichEffectOffers) {
  Clear();
  ++initializeCount;
  initialized = true;
  auto current = offer();
  if (!current) return;
  current->CheckOffersDataTypes();
  _clearRichEffectOffers = std::move(clearRichEffectOffers);
  // One subscription per owner: a repeated Initialize replaces it.
  if (_modulesController)
    _modulesSubscription =
        _modulesController->onModulesUpdated.Add([this](const std::vector<std::string>& keys) { OnModulesUpdated(keys); });
  CheckTimer();
}

void RichEffectOffersController::Clear() {
  initialized = false;
  // The handler captures this object, so it must not stay registered; 0 stands for "not
  // subscribed".
  if (_modulesController && _modulesSubscription) _modulesController->onModulesUpdated.RemoveRegistration(_modulesSubscription);
  _modulesSubscription = 0;
}

int RichEffectOffersController::GetLeftTimer() const {
  auto current = offer();
  if (!current || current->finishTime == 0) return 0;
  const int64_t left = OfferClocks::SecondsLeft(OfferClock::ServerRealtime, static_cast<int64_t>(current->finishTime));
  // A difference of -40 becomes 0, and the upper bound keeps the cast to int in range.
  return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

void RichEffectOffersController::CheckTimer() {
  const int left = GetLeftTimer();
  // An offer without a finish time, or already past it, raises no event and starts no timer.
  if (left < 1) return;
  // Raised again on each module update while time is left, so listeners must bear repeats.
  onStarted.Invoke();
  _timer->Start(left, [this] { RemoveOffer(); });
}

void RichEffectOffersController::RemoveOffer() {
  // Runs before onCompleted, so its listeners are told after the clearing callback has done its
  // work.
  if (_clearRichEffectOffers) _clearRichEffectOffers();
  _timer->Stop();
  onCompleted.Invoke();
}

void RichEffectOffersController::OnModulesUpdated(const std::vector<std::string>& keys) {
  if (std::find(keys.begin(), keys.end(), "rich_effects") == keys.end() || !isEnabled()) return;
  CheckTimer();
  CheckShowRichEffectOffersDialog("auto");
}

bool RichEffectOffersController::CheckShowRichEffectOffersDialog(const std::string& fromPlc) {
  // Raised even when there is no offer and the answer is false.
  onOfferChecked.Invoke(fromPlc);
  if (!isEnabled()) return false;
  // A newer request replaces the waiting one: two calls before the store is ready open one dialog,
  // with the second call's place.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_dialogRoutine);
  _dialogRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(ShowWhenStoreReady(fromPlc));
  return true;
}

// The place is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine RichEffectOffersController::ShowWhenStoreReady(std::string fromPlc) {
  co_await Offers::OfferStore::WaitForStore();
  // The offer may have ended during the wait. This check also asks for packs and a kind, so the
  // caller may have been told true and still no dialog opens.
  if (!Offers::OfferStore::IsInitialized() || !IsOfferEnabledAndHaveData() || !UI::Openers::hasInstance()) co_return;
  UI::Openers::instance()->ShowDialogImmediately<UI::RichEffectOffersDialogKey>(fromPlc);
}

void RichEffectOffersController::PurchasePack(const std::string& skuId, std::function<void()> success,
                                              std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  Offers::OfferStore::PurchasePack(skuId, fromPlc, std::move(success), std::move(failed));
}

void RichEffectOffersController::CompletePurchasing(const EffectsList& effectItem) {
  // The effects are the player's from the verified purchase on; the server's inventory answer
  // later replaces this copy, it does not add to it.
  if (_playerStats) {
    const PrizesBasic prizes(effectItem);
    _playerStats->AddPrizesBasic(&prizes);
  }
  // Comes last because effectItem is a reference, and the clearing callback may drop the data
  // behind it. The offer ends even without player stats.
  RemoveOffer();
}

}  // namespace Vorl
