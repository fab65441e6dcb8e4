/*
 * Turns the offers record in GameConfig into an active flag, a deadline and one countdown. Options
 * loads and pushes both go through Initialize, which works out the deadline and starts the timer.
 * When it runs out, OnTimerEnd closes the offer, may reopen the dialog and sends the trigger
 * request; Reset closes it without either.
 */
#include "shop/offers/ForcingOffersController.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/text/ExtensionsDates.h"
#include "data/config/GameConfig.h"
#include "net/records/ModuleRecords.h"
#include "net/records/NoviceBonusRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/StoryEventContestRecords.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/OfferClocks.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::Offers {

using Network::BackendConnection;
using Network::BackendEventDispatch;
using Network::Events::ForcingOffersUpdate;

ForcingOffersController::ForcingOffersController() : _timer(std::make_unique<CompletionTimer>()) {
  BackendConnection::AddEventsListener<ForcingOffersUpdate>(
      BackendEventDispatch::Listener<ForcingOffersUpdate>(this, &ForcingOffersController::OnUpdate));
}

// Removal names the same object and method as the constructor did, so the two must be changed
// together.
ForcingOffersController::~ForcingOffersController() {
  BackendConnection::RemoveListener<ForcingOffersUpdate>(
      BackendEventDispatch::Listener<ForcingOffersUpdate>(this, &ForcingOffersController::OnUpdate));
}

void ForcingOffersController::Initialize(bool fromSocket) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto record = config ? config->forcingOffersConfig() : nullptr;
  // A record without offers is no offer: nothing to show, no deadline to tell the server of.
  if (!record || !config->forcingOffersEnabled() || record->offers.empty()) {
    isActive = false;
    if (verboseLogging) Logg::Log("[ForcingOffers] not active");
    return;
  }
  lastShow = record->lastShow;
  // For a last showing the deadline counts from now: at device time 1000 with a showDelay of 60 it
  // is 1060, and another Initialize moves it on. Otherwise the record's endTime stands.
  finishTime = lastShow ? OfferClocks::Now(OfferClock::Device) + record->showDelay : record->endTime;
  isActive = OfferClocks::SecondsTo(OfferClock::Device, finishTime) > 0;
  // Fires for an expired deadline too, so listeners must read isActive.
  onStarted.Invoke();
  _timer->Stop();
  // Only a push opens the dialog here; an options load stays quiet.
  if (fromSocket && isActive && UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::ForcingOffersDialogKey>(std::string("fromAutoShowFirst"));
  _timer->Start(static_cast<double>(OfferClocks::SecondsTo(OfferClock::Device, finishTime)), [this] { OnTimerEnd(); });
  if (verboseLogging)
    Logg::Log(isActive ? "[ForcingOffers] ACTIVE to " + Utils::Extensions::GetDayMonthYear(Utils::DateTime::FromUnixSeconds(finishTime).ToLocalTime()) + " " +
                                     Utils::Extensions::GetMinutesHours(Utils::DateTime::FromUnixSeconds(finishTime).ToLocalTime())
                       : std::string("[ForcingOffers] not active"));
}

bool ForcingOffersController::dialogLastShown = false;

bool ForcingOffersController::CanAutoShow() {
  return !dialogLastShown && !UI::Openers::IsDialogPresent(&UI::UiTypes::Of<UI::ForcingOffersDialogKey>());
}

void ForcingOffersController::OnTimerEnd() {
  // Cleared first, so the dialog and the onCompleted listeners already find the offer ended.
  isActive = false;
  const std::string place = lastShow ? "fromAutoShowReEnter" : "fromAutoTimerEnd";
  if (UI::Openers::hasInstance() && CanAutoShow())
    UI::Openers::instance()->ShowDialogImmediately<UI::ForcingOffersDialogKey>(place);
  // Sent whether or not the dialog opened; the answer is not used.
  if (_backendConnection)
    _backendConnection->SendServerRequestAsync<Network::ForcingOfferTriggerRequest, Records::RawJson>(
        Network::ForcingOfferTriggerRequest{}, {}, {});
  onCompleted.Invoke();
  if (verboseLogging) Logg::Log("[ForcingOffers] completed by timer plc:" + place);
}

void ForcingOffersController::Reset() {
  isActive = false;
  finishTime = 0;
  // A countdown left running would later reach OnTimerEnd and send the request.
  _timer->Stop();
  onCompleted.Invoke();
}

void ForcingOffersController::OnUpdate(const ForcingOffersUpdate& event) {
  if (verboseLogging) Logg::Log("[ForcingOffers] Update");
  // The pushed module goes into GameConfig first because Initialize reads the record from there.
  if (event.module && GameConfig::hasInstance()) GameConfig::instance()->UpdateModules({*event.module});
  Initialize(true);
}

}  // namespace Vorl::Offers
