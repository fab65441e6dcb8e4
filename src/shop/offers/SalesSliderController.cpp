/*
 * Keeps the lobby's slide list current: change events from other controllers ask for a load, which
 * the interval since the last one may drop, and the backend's answer replaces the list.
 * SetupDependencies hooks up the events, but throttled loads do nothing until Initialize has
 * received a record with the interval. A push replaces the list directly, without a request. Both
 * ways end in saleSlidesLoaded, and _load holds the running load so that a newer one, Reset or the
 * destructor can stop it.
 */
#include "shop/offers/SalesSliderController.h"

#include <string>

#include "core/utils/log/Logg.h"
#include "shop/ShopCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "net/records/SalesConfigRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/RoomMusicSalesRecords.h"
#include "progress/events/EventContestController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/WinStreakService.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesController.h"

namespace Vorl {

using Network::BackendConnection;
using Network::BackendEventDispatch;

SalesSliderController::~SalesSliderController() {
  if (_listening)
    BackendConnection::RemoveListener<Network::Events::RewardedVideoSliderViewed>(
        BackendEventDispatch::Listener<Network::Events::RewardedVideoSliderViewed>(this, &SalesSliderController::OnSliderViewed));
  // The load's routine uses this object's members after its wait, so it must not resume once the
  // object is gone.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_load);
}

void SalesSliderController::SetupDependencies(const UI::AppLinks* links) {
  _links = links;
  const ShopCollaborators* game = app();
  // A second call only replaces the links, since registering again would run each handler twice.
  // Without an app _listening stays false, so a later call can still register.
  if (_listening || !game) return;
  _listening = true;
  std::weak_ptr<char> life = _life;
  auto reload = [this, life] {
    if (!life.expired()) LoadSaleSlides();
  };
  if (game->offersController) game->offersController->onUpdateOffer.Add(reload);
  if (game->salesController) game->salesController->onActivatedNewSales.Add(reload);
  if (game->albumsController) game->albumsController->onDisabled.Add(reload);
  if (game->vorlPassController) game->vorlPassController->onActivateVorlPass.Add(reload);
  if (game->eventContestController) game->eventContestController->onStarted.Add(reload);
  if (game->winStreakService) game->winStreakService->onUpdated.Add(reload);
  BackendConnection::AddEventsListener<Network::Events::RewardedVideoSliderViewed>(
      BackendEventDispatch::Listener<Network::Events::RewardedVideoSliderViewed>(this, &SalesSliderController::OnSliderViewed));
}

void SalesSliderController::Initialize(std::shared_ptr<Config::SaleSlidesConfig> saleSlides) {
  ++initializeCount;
  initialized = true;
  // Without a record the earlier interval and list stay in force, though the call has been
  // counted.
  if (!saleSlides) return;
  // Read before the move on the next line, which leaves saleSlides null.
  lockedTime = saleSlides->delayTime;
  saleSlidesConfig = std::move(saleSlides);
  isInitialized = true;
  LoadSaleSlides();
}

void SalesSliderController::LoadSaleSlides() {
  if (!isInitialized) return;
  const uint64_t now = Network::ServerTime::realtimeSinceStartup();
  // Calls inside the interval are dropped, not queued: the next change event after it loads.
  if (now < lastLoadTimeStamp + lockedTime) return;
  // Stamped at the start of the load, so a failed one uses up the interval too. With lockedTime 30
  // and a load at 100, a call at 129 is dropped and one at 130 loads.
  lastLoadTimeStamp = now;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_load);
  _load = Merovint::Utils::CoroutinesHost::StartCoroutine(LoadSaleSlidesList(std::make_shared<Merovint::Utils::ProgressState>()));
}

// Neither checks nor moves lastLoadTimeStamp, so a throttled load may follow at once and replace
// this one.
void SalesSliderController::LoadSaleSlidesList() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_load);
  _load = Merovint::Utils::CoroutinesHost::StartCoroutine(LoadSaleSlidesList(std::make_shared<Merovint::Utils::ProgressState>()));
}

engine::Routine SalesSliderController::LoadSaleSlidesList(std::shared_ptr<Merovint::Utils::ProgressState> state) {
  ++loadCount;
  // Both this 0.9 share and the whole state are completed with or without a backend, so whoever
  // waits on the progress can go on after a failure.
  auto load = state->SeparateSubProgress(0.9f);
  BackendConnection* backend = app() ? app()->backendConnection : nullptr;
  if (!backend) {
    Logg::Log("Sale slides loaded: False ");
    saleSlidesLoaded.Invoke();
    load->Complete();
    state->Complete();
    co_return;
  }
  auto answer = std::make_shared<Network::ResponseState<Network::SaleSlidesGetResponse>>();
  co_await backend->SendServerRequestAsync<Network::SaleSlidesGetRequest, Network::SaleSlidesGetResponse>(answer,
                                                                                                        Network::SaleSlidesGetRequest{});
  const auto& result = answer->result();
  // The log line and the new list both dereference result, so success alone is not enough.
  const bool ok = answer->isSuccess() && result;
  Logg::Log(std::string("Sale slides loaded: ") + (ok ? "True" : "False") + " " + (ok ? std::to_string(result->sales.size()) : ""));
  // A failure keeps the list there is; the readers are told either way.
  if (ok) saleSlidesConfig = std::make_shared<Config::SaleSlidesConfig>(result->template_, result->sales);
  // Emptied before the event: a handler may start another load, and clearing afterwards would lose
  // that load's handle.
  _load = {};
  saleSlidesLoaded.Invoke();
  load->Complete();
  state->Complete();
}

// The throttle's time stamp is left alone, so a push does not delay the next load.
void SalesSliderController::OnSliderViewed(const Network::Events::RewardedVideoSliderViewed& event) {
  saleSlidesConfig = std::make_shared<Config::SaleSlidesConfig>(event.template_, event.sales);
  saleSlidesLoaded.Invoke();
}

void SalesSliderController::Reset() {
  // An answer for the account that left must not become the next one's list.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_load);
  _load = {};
  // The list is null again until a load, a push or Initialize brings one, so readers must check
  // it.
  saleSlidesConfig.reset();
  initialized = false;
}

uint64_t SalesSliderController::GetEventContestFinishTime() const {
  return app() && app()->eventContestController ? app()->eventContestController->GetLeftTimer() : 0;
}

}  // namespace Vorl
