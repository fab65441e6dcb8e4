/*
 * Keeps the double-reward record and the configured ad points in step with the session. Initialize
 * subscribes to the advertising facade's grants and to the server's ad point changes, and Clear
 * undoes both. A grant uses up the one-time double reward and announces the change; a server
 * change replaces the ad points in the game config.
 */
#include "shop/offers/DoubleRewardedChangeController.h"

#include "core/utils/log/Logg.h"
#include "data/config/AdvertRecords.h"
#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "shop/offers/Advertising.h"

namespace Vorl {

using Network::BackendConnection;
using Network::BackendEventDispatch;
using Network::Events::AdPointsChanged;

namespace {
std::shared_ptr<Config::AdRewardConfig> Record() { return GameConfig::ModuleConfig<Config::AdRewardConfig>(); }
}  // namespace

DoubleRewardedChangeController::~DoubleRewardedChangeController() { Clear(); }

void DoubleRewardedChangeController::Initialize() {
  // Clearing first makes a repeated call harmless: old subscriptions go before new ones are added.
  // With the module off or its record absent, the object counts as initialized but listens to
  // nothing.
  Clear();
  ++initializeCount;
  initialized = true;
  if (!GameConfig::ModuleEnabled<Config::AdRewardConfig>() || !Record()) return;
  if (_advertising) {
    _listenedAdvertising = _advertising->weak<Advertising>();
    _rewardRegistration = _advertising->onRewardReceived.Add(
        [this](const ProductType& product, const uint64_t& count) { OnAdsRewardReceived(product, count); });
  }
  BackendConnection::AddEventsListener<AdPointsChanged>(
      BackendEventDispatch::Listener<AdPointsChanged>(this, &DoubleRewardedChangeController::OnAdPointsChanged));
  _listening = true;
  if (verboseLogging) Logg::Log("[RewardedVideoController] Initialize");
}

void DoubleRewardedChangeController::Clear() {
  initialized = false;
  // The facade is held weakly, so one destroyed earlier is skipped.
  if (Advertising* advertising = _listenedAdvertising.get()) advertising->onRewardReceived.RemoveRegistration(_rewardRegistration);
  _listenedAdvertising = {};
  _rewardRegistration = 0;
  if (_listening)
    BackendConnection::RemoveListener<AdPointsChanged>(
        BackendEventDispatch::Listener<AdPointsChanged>(this, &DoubleRewardedChangeController::OnAdPointsChanged));
  _listening = false;
}

void DoubleRewardedChangeController::OnAdsRewardReceived(ProductType, uint64_t) {
  // The server's check already granted what was due; only the one-time flag goes.
  auto record = Record();
  // Without the one-time flag a grant changes nothing and raises no event.
  if (!record || !record->isOnceDoubleRewardForVideo) return;
  record->SetOnceDoubleReward();
  onDoubleRewardChange.Invoke();
  if (verboseLogging) Logg::Log("[RewardedVideoController] OnAdsRewardReceived");
}

void DoubleRewardedChangeController::OnAdPointsChanged(const AdPointsChanged& event) {
  // An empty list is ignored, so the points already configured stay.
  if (event.adPoints.empty() || !GameConfig::hasInstance()) return;
  GameConfig::instance()->SetAdPoints(event.adPoints);
}

}  // namespace Vorl
