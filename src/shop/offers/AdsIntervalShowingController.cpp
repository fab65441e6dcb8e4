/*
 * Counts player actions per account and asks for an interstitial when a count reaches its
 * configured maximum. Initialize builds the counter store from the ads configuration and
 * subscribes to the room's answering ends; other actions come in through IncrementCounterVal with
 * their own key. Clear undoes the subscription but keeps the store, so direct calls still count
 * after it.
 */
#include "shop/offers/AdsIntervalShowingController.h"
#include "shop/offers/AdPointType.h"

#include "analytics/PrefCountersUtil.h"
#include "data/config/AdvertRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/RoomView.h"
#include "net/records/Profile.h"
#include "shop/offers/Advertising.h"

namespace Vorl {

AdsIntervalShowingController::AdsIntervalShowingController() = default;

AdsIntervalShowingController::~AdsIntervalShowingController() { Clear(); }

void AdsIntervalShowingController::Initialize() {
  // Drops the earlier subscription first, so a repeated Initialize does not count one round twice.
  Clear();
  ++initializeCount;
  initialized = true;
  auto ads = GameConfig::hasInstance() ? GameConfig::instance()->adsConfig() : nullptr;
  if (!ads || !ads->interstitialConfig || !ads->interstitialConfig->intervals) return;
  _counters = std::make_unique<PrefCountersUtil>(*ads->interstitialConfig->intervals);
  _room = IRoomView::Current();
  if (_room)
    _roundRegistration = _room->tableEvents().RoundAnsweringEnd.Add(
        [this] { IncrementCounterVal("roundCount", AdPointType::interstitialRoundPassed); });
}

void AdsIntervalShowingController::Clear() {
  initialized = false;
  if (_room && _roundRegistration) _room->tableEvents().RoundAnsweringEnd.RemoveRegistration(_roundRegistration);
  _roundRegistration = 0;
  _room.reset();
}

// The preference key of a counter for the signed-in account; empty without one.
std::string AdsIntervalShowingController::AccountKey(const std::string& prefKey) const {
  const uint64_t userId = _playerStats ? _playerStats->profile().userId : 0;
  // For user 42 the key roundCount becomes roundCount.42.
  return userId == 0 ? std::string() : prefKey + "." + std::to_string(userId);
}

void AdsIntervalShowingController::IncrementCounterVal(const std::string& prefKey, const std::string& adPoint) {
  const std::string key = AccountKey(prefKey);
  if (!_counters || key.empty()) return;
  _counters->IncrementCounterVal(key, 1);
  // The maximum is looked up by the bare key, the count by the account's key. With a maximum of 3
  // and a count of 2, this call asks for the advert and resets the count; a maximum of 0 counts on
  // without asking.
  const uint32_t max = _counters->GetMaxCounterVal(prefKey);
  if (max == 0) return;
  if (_counters->GetCurrentCounterVal(key) < max) return;
  if (_advertising) _advertising->ShowInterstitial(adPoint);
  _counters->ResetCounter(key);
}

uint32_t AdsIntervalShowingController::CounterValue(const std::string& prefKey) const {
  const std::string key = AccountKey(prefKey);
  return key.empty() || !_counters ? 0 : _counters->GetCurrentCounterVal(key);
}

}  // namespace Vorl
