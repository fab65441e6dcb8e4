/*
 * Keeps the player's active offers and one countdown per offer type, and tells listeners when a
 * type starts or ends. Initialize replaces the list and subscribes to the backend's event, which
 * later appends offers and may open the dialog. CheckTimers follows each of these changes and
 * restarts the countdowns from the device clock. The timer map doubles as the record of types
 * already seen.
 */
#include "shop/offers/NiceOffersController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/OfferClocks.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Config::NiceOffersActive;
using Network::BackendConnection;
using Network::BackendEventDispatch;
using Network::Events::NiceOffersAdded;
using Offers::OfferClock;
using Offers::OfferClocks;

NiceOffersController::NiceOffersController() = default;

NiceOffersController::~NiceOffersController() { Clear(); }

void NiceOffersController::Initialize(std::vector<NiceOffersActive> niceOffersActive) {
  // Drops an earlier subscription first, so a repeated Initialize does not receive each event
  // twice.
  Clear();
  ++initializeCount;
  initialized = true;
  _offers.clear();
  for (auto& offer : niceOffersActive) _offers.push_back(std::make_shared<NiceOffersActive>(offer));
  CheckTimers();
  BackendConnection::AddEventsListener<NiceOffersAdded>(
      BackendEventDispatch::Listener<NiceOffersAdded>(this, &NiceOffersController::OnNiceOffersReceived));
  _listening = true;
}

// Ends only the subscription; the offers and timers stay until Reset. The flag makes a repeated
// call harmless, as when the destructor follows Reset.
void NiceOffersController::Clear() {
  initialized = false;
  if (!_listening) return;
  BackendConnection::RemoveListener<NiceOffersAdded>(
      BackendEventDispatch::Listener<NiceOffersAdded>(this, &NiceOffersController::OnNiceOffersReceived));
  _listening = false;
}

void NiceOffersController::Reset() {
  Clear();
  _offers.clear();
  _timers.clear();
  currentNiceOfferType = NiceOfferType::goldRush;
}

// With several offers of one type the earliest in the list decides, also for the time left.
const NiceOffersActive* NiceOffersController::FirstOf(NiceOfferType type) const {
  for (const auto& offer : _offers)
    if (offer->type == type) return offer.get();
  return nullptr;
}

int NiceOffersController::GetLeftTimer(NiceOfferType type) const {
  const NiceOffersActive* offer = FirstOf(type);
  if (!offer) return 0;
  const int64_t left = OfferClocks::SecondsLeft(OfferClock::Device, offer->finishTime);
  // Clamped before narrowing: 3000000000 seconds left come back as 2147483647.
  return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
}

// Here none stands for any of the three types and not for the absence of an offer.
bool NiceOffersController::CheckActive(NiceOfferType type) const {
  if (type == NiceOfferType::none)
    return CheckActive(NiceOfferType::goldRush) || CheckActive(NiceOfferType::roomMaster) ||
           CheckActive(NiceOfferType::superStyle);
  return GetLeftTimer(type) > 0;
}

void NiceOffersController::CheckTimers() {
  // A copy: an end raised at once may change the list.
  const auto offers = _offers;
  // Runs over the whole list at each call, so onStarted is raised again for types already
  // counting. Listeners must cope with repeats.
  for (const auto& offer : offers) {
    const NiceOfferType type = offer->type;
    onStarted.Invoke(type);
    auto& timer = _timers[type];
    if (!timer) timer = std::make_unique<Offers::CompletionTimer>();
    timer->Start(GetLeftTimer(type), [this, type] { onCompleted.Invoke(type); });
  }
}

void NiceOffersController::OnNiceOffersReceived(const NiceOffersAdded& event) {
  for (const auto& offer : event.offers) _offers.push_back(std::make_shared<NiceOffersActive>(offer));
  for (const auto& offer : _offers) {
    // A type with a timer entry is not new. If goldRush has one and roomMaster arrives, goldRush
    // is passed over and the dialog opens for roomMaster. The loop stops at the first new type, so
    // one event opens one dialog at most. CheckTimers must come after it, because it creates the
    // entries this test looks for.
    if (_timers.count(offer->type)) continue;
    currentNiceOfferType = offer->type;
    TryShowNiceOfferDialog();
    break;
  }
  CheckTimers();
}

void NiceOffersController::TryShowNiceOfferDialog() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui || !ui->PaymentsInitialized()) {
    Logg::LogError("[NiceOffersController] Failed to ShowNiceOfferDialog: not initialized in apps");
    return;
  }
  ui->ShowDialogImmediately<UI::NiceOffersDialogKey>(std::string("fromSocket"));
}

void NiceOffersController::RemoveOffer(NiceOfferType type) {
  // Removes the first offer of the type only; erasing invalidates the iterator, hence the break.
  for (auto it = _offers.begin(); it != _offers.end(); ++it)
    if ((*it)->type == type) {
      _offers.erase(it);
      break;
    }
  auto timer = _timers.find(type);
  // A timer that is not running has no end left to announce, so the completion is not raised from
  // here.
  if (timer == _timers.end() || !timer->second || !timer->second->isRunning()) return;
  // Stopped before the event, so a listener that calls RemoveOffer again finds no running timer
  // and raises no second end.
  timer->second->Stop();
  onCompleted.Invoke(type);
}

void NiceOffersController::TriggerOffer() {
  // Counted even without a connection, in which case nothing is sent.
  ++triggerCount;
  if (backendConnection)
    backendConnection->SendServerRequestAsync<Network::NiceOfferTriggerRequest, Records::RawJson>(
        Network::NiceOfferTriggerRequest{}, {}, {});
}

}  // namespace Vorl
