/*
 * Blocks rewarded videos for a time kept in the module's record. Initialize and the server's push
 * both start a single wait for the whole remaining time, and its end zeroes the record and raises
 * the change event. The queries read the record itself, not the timer.
 */
#include "shop/offers/RewardedVideoAvailabilityController.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AlbumsOffersEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::BackendEventDispatch;
using Network::Events::RewardedVideoDisabled;

namespace {
std::shared_ptr<Config::RewardedVideoConfig> RewardedVideoAvailabilityControllerRecord() { return GameConfig::ModuleConfig<Config::RewardedVideoConfig>(); }
}  // namespace

RewardedVideoAvailabilityController::~RewardedVideoAvailabilityController() { Clear(); }

void RewardedVideoAvailabilityController::Initialize() {
  // Drops the former timer and listener first, so a repeated options load leaves one of each.
  Clear();
  ++initializeCount;
  initialized = true;
  if (!GameConfig::ModuleEnabled<Config::RewardedVideoConfig>() || !RewardedVideoAvailabilityControllerRecord()) return;
  BackendConnection::AddEventsListener<RewardedVideoDisabled>(
      BackendEventDispatch::Listener<RewardedVideoDisabled>(this, &RewardedVideoAvailabilityController::OnDisabled));
  _listening = true;
  StartTimer();
  if (verboseLogging) Logg::Log("[RewardedVideoController] Initialize");
}

void RewardedVideoAvailabilityController::Clear() {
  initialized = false;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  // Removal passes a listener built from the same object and method as the one added; the flag
  // limits it to a listener that was really added.
  if (_listening)
    BackendConnection::RemoveListener<RewardedVideoDisabled>(
        BackendEventDispatch::Listener<RewardedVideoDisabled>(this, &RewardedVideoAvailabilityController::OnDisabled));
  _listening = false;
}

bool RewardedVideoAvailabilityController::isCanShow() const {
  // With the module off, seconds still standing in the record do not block.
  return !GameConfig::ModuleEnabled<Config::RewardedVideoConfig>() || GetTimeLeft() < 1;
}

int RewardedVideoAvailabilityController::GetTimeLeft() const {
  auto record = RewardedVideoAvailabilityControllerRecord();
  return record ? record->timeLeft : 0;
}

void RewardedVideoAvailabilityController::ClearAdsTimeout() {
  auto record = RewardedVideoAvailabilityControllerRecord();
  if (!record) return;
  record->timeLeft = 0;
  onRewardedVideoChange.Invoke();
  if (verboseLogging) Logg::Log("[RewardedVideoController] ClearAdsTimeout");
}

void RewardedVideoAvailabilityController::OnDisabled(const RewardedVideoDisabled& event) {
  auto record = RewardedVideoAvailabilityControllerRecord();
  if (!record) return;
  // Stored before StartTimer, which takes its length from the record. A value of 0 starts no wait
  // and lifts the block at once.
  record->timeLeft = event.timeLeft;
  StartTimer();
  onRewardedVideoChange.Invoke();
}

void RewardedVideoAvailabilityController::StartTimer() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  // The record does not tick: with 30 here GetTimeLeft answers 30 during the whole wait and 0
  // after it.
  const int seconds = GetTimeLeft();
  if (seconds > 0) _timer = Merovint::Utils::CoroutinesHost::StartCoroutine(BlockTimer(seconds));
}

engine::Routine RewardedVideoAvailabilityController::BlockTimer(int seconds) {
  if (verboseLogging) Logg::Log("[StartTimer] GetTimeLeft=" + std::to_string(seconds));
  co_await engine::WaitSeconds(seconds);
  // Emptied before the change event goes out, so a listener that gets to Clear or Initialize does
  // not stop the routine it is being called from.
  _timer = {};
  ClearAdsTimeout();
}

}  // namespace Vorl
