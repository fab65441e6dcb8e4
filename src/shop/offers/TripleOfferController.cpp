/*
 * Runs one timed offer from the arrival of its record to its removal. Initialize and the module
 * update both stamp the arrival before they start the countdown, because the time left is worked
 * out from that stamp. Inside the class two paths lead to RemoveOffer: the timer running out, or
 * SetOfferReceived finding the whole list received and starting a routine that waits for the
 * animation. The record stays in GameConfig and is fetched again where it is needed, so a missing
 * one reads as no offer.
 */
#include "shop/offers/TripleOfferController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/config/OffersConfigRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/DatingMessengerRecords.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/OfferClocks.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Offers::OfferClock;
using Offers::OfferClocks;

namespace {

std::shared_ptr<Config::TripleOfferConfig> TripleOfferRecord() {
  return GameConfig::hasInstance() ? GameConfig::instance()->tripleOfferConfig() : nullptr;
}

}  // namespace

TripleOfferController::TripleOfferController() : _timer(std::make_unique<Offers::CompletionTimer>()) {}

TripleOfferController::~TripleOfferController() {
  Clear();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_removeRoutine);
}

// Clear comes first so that a repeated call drops the old module subscription instead of adding a
// second one. The arrival is stamped before CheckTimer reads it.
void TripleOfferController::Initialize(std::function<void()> clearTripleOffer) {
  Clear();
  ++initializeCount;
  initialized = true;
  _clearTripleOffer = std::move(clearTripleOffer);
  if (_modulesController)
    _modulesSubscription =
        _modulesController->onModulesUpdated.Add([this](const std::vector<std::string>& keys) { OnModulesUpdated(keys); });
  StampArrival();
  if (isOfferEnabled()) {
    animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
    CheckTimer();
  }
}

void TripleOfferController::Clear() {
  initialized = false;
  // The offer's countdown belongs to the account: it must not clear the next account's offer.
  _timer->Stop();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_removeRoutine);
  if (_modulesController && _modulesSubscription) _modulesController->onModulesUpdated.RemoveRegistration(_modulesSubscription);
  _modulesSubscription = 0;
}

// The raw pointer serves for identity alone: GetLeftTimer compares it with the current record and
// does not read through it.
void TripleOfferController::StampArrival() {
  auto record = TripleOfferRecord();
  _stampedRecord = record.get();
  _arrival = OfferClocks::Now(OfferClock::SinceOptions);
}

bool TripleOfferController::isOfferEnabled() const {
  return GameConfig::hasInstance() && GameConfig::instance()->tripleOfferEnabled() && TripleOfferRecord();
}

int TripleOfferController::GetLeftTimer() const {
  auto record = TripleOfferRecord();
  if (!isOfferEnabled() || !record) return 0;
  // A record that came another way than the two stamped ones counts from the options load.
  const int64_t arrival = record.get() == _stampedRecord ? _arrival : 0;
  // The deadline is a reading of the same clock as the stamp: an arrival at 100 with 3600 seconds
  // left ends at 3700. The result is capped at INT32_MAX before it is narrowed to int.
  const int64_t left = OfferClocks::SecondsLeft(OfferClock::SinceOptions, arrival + record->secondsLeft);
  return static_cast<int>(std::min<int64_t>(left, INT32_MAX));
}

void TripleOfferController::CheckTimer() {
  const int left = GetLeftTimer();
  // With no time left neither onStarted nor the timer runs, so the offer is not announced.
  if (left < 1) return;
  onStarted.Invoke();
  _timer->Start(left, [this] { RemoveOffer(); });
}

// The owner's callback runs before onCompleted, so listeners are told after the record was handed
// over for clearing.
void TripleOfferController::RemoveOffer() {
  if (_clearTripleOffer) _clearTripleOffer();
  _timer->Stop();
  onCompleted.Invoke();
}

void TripleOfferController::OnModulesUpdated(const std::vector<std::string>& keys) {
  if (std::find(keys.begin(), keys.end(), "dating_sim_triple_offer") == keys.end()) return;
  // A new record needs a new stamp before its seconds are counted; the old one would not match its
  // pointer.
  StampArrival();
  if (!isOfferEnabled()) return;
  animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  CheckTimer();
  CheckAndShowOfferDialog("auto");
}

bool TripleOfferController::CheckAndShowOfferDialog(const std::string& fromPlc) {
  // The place is reported before the check, so listeners hear of requests made without an offer
  // too.
  onOfferChecked.Invoke(fromPlc);
  if (!isOfferEnabled()) return false;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::TripleOfferDialogKey>(fromPlc);
  return true;
}

void TripleOfferController::GetOfferReward(const Config::TripleOfferItem& offerItem, std::function<void()> completed,
                                           std::function<void(const std::string&)> failed) {
  if (!_backendConnection) {
    if (failed) failed("no backend connection");
    return;
  }
  Network::TripleOfferGetRewardRequest request;
  request.pieceId = offerItem.photoPieceId;
  // The answer comes after this call has returned, so the callbacks hold a copy of the id and not
  // the caller's item.
  const std::string pieceId = offerItem.photoPieceId;
  // A weak reference to _life tells the callbacks whether the controller still exists. Once it is
  // gone they return without touching it or calling the caller back.
  std::weak_ptr<char> life = _life;
  _backendConnection->SendServerRequestAsync<Network::TripleOfferGetRewardRequest, Network::TripleOfferGetRewardResponse>(
      request,
      [this, life, pieceId, completed, failed](std::shared_ptr<Network::TripleOfferGetRewardResponse> response) {
        if (life.expired()) return;
        // A refusal is a failure: the item stays unreceived and the dialog says so.
        if (!response || !response->success) {
          if (failed) failed("success is false");
          return;
        }
        Config::TripleOfferItem item;
        item.photoPieceId = pieceId;
        // The item is marked before `completed` runs, so the caller's callback already finds the
        // record up to date.
        SetOfferReceived(item);
        if (completed) completed();
      },
      [life, failed](const std::string& error) {
        if (!life.expired() && failed) failed(error);
      });
}

// An item matches when both its photo piece and its sku are equal. Items that do not match stay as
// they are, yet the check for the whole list still runs.
void TripleOfferController::SetOfferReceived(const Config::TripleOfferItem& tripleOfferItem) {
  auto record = TripleOfferRecord();
  if (!record) return;
  for (auto& item : record->offers)
    if (item.photoPieceId == tripleOfferItem.photoPieceId && item.sku == tripleOfferItem.sku) item.SetReceived();
  const bool all = std::all_of(record->offers.begin(), record->offers.end(), [](const auto& i) { return i.isReceived; });
  if (!all) return;
  animationCallback->Reset();
  // A wait left from an earlier call is dropped, so the offer is not removed twice.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_removeRoutine);
  _removeRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(RemoveAfterAnimation(animationCallback));
}

// The callback is taken by value: the routine keeps it alive even when a module update puts a new
// one into animationCallback.
engine::Routine TripleOfferController::RemoveAfterAnimation(Merovint::Utils::WaitCallbackPtr callback) {
  co_await engine::WaitFor(*callback);
  RemoveOffer();
}

}  // namespace Vorl
