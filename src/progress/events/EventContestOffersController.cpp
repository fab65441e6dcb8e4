/*
 * Runs the current offer through one context object and two routines, one for the event's end and
 * one for the dialog. Initialize subscribes to module updates, picks the context and starts the
 * end timer; a later update of that context's module restarts the timer and asks for the dialog.
 * When the time is up, RemoveOffer runs the clear callback and raises onCompleted. Both routines
 * keep a bare pointer to the controller, so Reset and the destructor stop them. SetupDependencies
 * has to come before Initialize, which otherwise finds no modules to subscribe to and no time
 * left.
 */
#include "progress/events/EventContestOffersController.h"

#include <algorithm>
#include <climits>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestController.h"
#include "ui/framework/StorePurchases.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

// ---- The two offer contexts

bool EventContestSingleOfferContext::isEnabled() const { return EventContestOffersController::isSingleOfferEnabled(); }

void EventContestSingleOfferContext::ShowOfferDialog(const std::string& fromPlc) {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::EventContestSingleOfferDialogKey>(std::any(fromPlc));
}

// No value means there is no record, while an empty list means a record without packs.
std::optional<std::vector<Config::EventContestOfferPack>> EventContestSingleOfferContext::GetPacks() const {
  auto record = GameConfig::ModuleConfig<Config::EventContestSingleOfferConfig>();
  if (!record) return std::nullopt;
  return record->packs;
}

bool EventContestMultipleOfferContext::isEnabled() const { return EventContestOffersController::isMultiOfferEnabled(); }

void EventContestMultipleOfferContext::ShowOfferDialog(const std::string& fromPlc) {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::EventContestMultipleOfferDialogKey>(std::any(fromPlc));
}

std::optional<std::vector<Config::EventContestOfferPack>> EventContestMultipleOfferContext::GetPacks() const {
  auto record = GameConfig::ModuleConfig<Config::EventContestMultipleOfferConfig>();
  if (!record) return std::nullopt;
  return std::vector<Config::EventContestOfferPack>(record->offersList.begin(), record->offersList.end());
}

// ---- The controller

EventContestOffersController::EventContestOffersController() = default;

EventContestOffersController::~EventContestOffersController() {
  Clear();
  StopRoutines();
}

// Null covers both a disabled module and a missing record, so the enabled checks are plain null
// tests.
std::shared_ptr<Config::EventContestSingleOfferConfig> EventContestOffersController::singleOfferConfig() {
  return GameConfig::ModuleEnabled<Config::EventContestSingleOfferConfig>()
             ? GameConfig::ModuleConfig<Config::EventContestSingleOfferConfig>()
             : nullptr;
}

std::shared_ptr<Config::EventContestMultipleOfferConfig> EventContestOffersController::multipleOfferConfig() {
  return GameConfig::ModuleEnabled<Config::EventContestMultipleOfferConfig>()
             ? GameConfig::ModuleConfig<Config::EventContestMultipleOfferConfig>()
             : nullptr;
}

bool EventContestOffersController::isSingleOfferEnabled() { return singleOfferConfig() != nullptr; }
bool EventContestOffersController::isMultiOfferEnabled() { return multipleOfferConfig() != nullptr; }

void EventContestOffersController::Initialize(std::function<void()> clearOffer) {
  // Drops the earlier subscription first; otherwise a second Initialize would leave two handlers
  // answering each update.
  Clear();
  _clearOffer = std::move(clearOffer);
  if (_modulesController)
    _modulesSubscription =
        _modulesController->onModulesUpdated.Add([this](const std::vector<std::string>& types) { OnModulesUpdate(types); });
  ++initializeCount;
  initialized = true;
  std::unique_ptr<IEventContestOfferContext> next;
  if (isSingleOfferEnabled()) next = std::make_unique<EventContestSingleOfferContext>();
  else if (isMultiOfferEnabled()) next = std::make_unique<EventContestMultipleOfferContext>();
  // Without an offer in this load, the last one's context stays.
  if (!next) return;
  // Set before CheckTimer, so listeners of onStarted already find the new offer's packs.
  _context = std::move(next);
  CheckTimer();
}

// Ends only the subscription; the context and any running routine stay, and Reset is what drops
// those too.
void EventContestOffersController::Clear() {
  initialized = false;
  if (_modulesController && _modulesSubscription) _modulesController->onModulesUpdated.RemoveRegistration(_modulesSubscription);
  // Zero marks no subscription, so a second Clear removes nothing.
  _modulesSubscription = 0;
}

void EventContestOffersController::Reset() {
  Clear();
  StopRoutines();
  _context.reset();
  checkedPlaces.clear();
}

void EventContestOffersController::StopRoutines() {
  CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  CoroutinesHost::StopCoroutine(_offerCoroutine);
  _offerCoroutine = {};
}

bool EventContestOffersController::endRoutineRunning() const { return _timer.IsRunning(); }
bool EventContestOffersController::dialogRoutineRunning() const { return _offerCoroutine.IsRunning(); }

std::optional<std::vector<Config::EventContestOfferPack>> EventContestOffersController::GetPacks() const {
  return _context ? _context->GetPacks() : std::nullopt;
}

int EventContestOffersController::GetLeftTimer() const {
  if (!_eventContestController) return 0;
  // Capped before narrowing, because a count above INT_MAX could turn negative and make CheckTimer
  // treat a long event as over.
  return static_cast<int>(std::min<uint64_t>(_eventContestController->GetLeftTimer(), INT_MAX));
}

void EventContestOffersController::CheckTimer() {
  const int left = GetLeftTimer();
  // With 0 seconds left nothing is raised or started, and a timer already running is left as it
  // is.
  if (left < 1) return;
  onStarted.Invoke();
  CoroutinesHost::StopCoroutine(_timer);
  _timer = CoroutinesHost::StartCoroutine(EndRoutine(this, left));
}

engine::Routine EventContestOffersController::EndRoutine(EventContestOffersController* self, int seconds) {
  // The wait is fixed when the routine starts, so a changed event end counts only once CheckTimer
  // starts a new one.
  co_await engine::WaitSeconds(static_cast<float>(seconds));
  // The handle is let go first: the end may start the next offer's routine.
  self->_timer = {};
  self->RemoveOffer();
}

void EventContestOffersController::RemoveOffer() {
  // Called from EndRoutine, this finds an empty handle and so does not stop the routine it is
  // running in; called directly, it cancels the pending end.
  CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  // The callback runs before onCompleted, so listeners are told after the offer has been cleared.
  if (_clearOffer) _clearOffer();
  onCompleted.Invoke();
}

void EventContestOffersController::CheckAndShowOfferDialog(const std::string& fromPlc) {
  // Noted before the checks, so an ask counts even when no offer can be shown.
  checkedPlaces.push_back(fromPlc);
  if (!_context || !_context->isEnabled()) return;
  CoroutinesHost::StopCoroutine(_offerCoroutine);
  _offerCoroutine = CoroutinesHost::StartCoroutine(TryShowOfferDialog(this, fromPlc));
}

// The place is taken by value, since a reference could outlive the caller's string once the
// routine is suspended.
engine::Routine EventContestOffersController::TryShowOfferDialog(EventContestOffersController* self, std::string fromPlc) {
  double waited = 0;
  // Checks every half second, at most 30 times (30 x 0.5 = 15); a store that is ready at once
  // costs no wait.
  while (!UI::StorePurchases::IsInitialized() && waited < 15) {
    co_await engine::WaitSeconds(0.5);
    waited += 0.5;
  }
  // Let go before the dialog opens, so an ask made while it opens cannot stop this routine through
  // the old handle.
  self->_offerCoroutine = {};
  // Everything is tested again, because the wait may have run out or the offer may have been
  // disabled meanwhile.
  if (!UI::StorePurchases::IsInitialized() || !self->_context || !self->_context->isEnabled()) co_return;
  self->_context->ShowOfferDialog(fromPlc);
}

void EventContestOffersController::PurchasePack(const std::string& skuId, std::function<void()> success,
                                                std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  UI::StorePurchases::PurchasePack(skuId, fromPlc, std::move(success), std::move(failed));
}

void EventContestOffersController::OnModulesUpdate(const std::vector<std::string>& moduleTypes) {
  if (!_context) return;
  // Updates that don't name the current offer's module are ignored, so other modules neither
  // restart the timer nor open the dialog.
  if (std::find(moduleTypes.begin(), moduleTypes.end(), _context->moduleType()) == moduleTypes.end()) return;
  if (!_context->isEnabled()) return;
  // Reads the time left anew, replacing a timer that was started with the earlier value.
  CheckTimer();
  CheckAndShowOfferDialog("auto");
}

}  // namespace Vorl
