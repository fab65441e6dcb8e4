/*
 * Connects the game's advert callbacks to the mediation SDK and keeps adverts in stock. Initialize
 * installs the listener and then starts the SDK; the SDK's ready event loads the first advert of
 * each kind, and each hidden advert loads its successor. Showing and readiness questions go
 * straight to the SDK, so this class keeps no advert state of its own.
 */
#include "shop/offers/MediationAdSource.h"

#include "core/utils/log/Logg.h"
#include "platform/AdvertSdk.h"

namespace Vorl {

MediationAdSource::MediationAdSource(std::string sdkKey, std::string rewardedUnit, std::string interstitialUnit, uint64_t userId)
    : _sdkKey(std::move(sdkKey)), _rewardedUnit(std::move(rewardedUnit)), _interstitialUnit(std::move(interstitialUnit)), _userId(userId) {}

// An empty listener replaces the one from Initialize, so the SDK stops reporting to callbacks
// whose owner may be going away too.
MediationAdSource::~MediationAdSource() { platform::AdvertSdk::SetListener({}); }

void MediationAdSource::Initialize(std::function<void(bool finished)> onDelayedClosedCallback,
                                   std::function<void(const std::string& adPoint)> receivedReward,
                                   std::function<void(const std::string& adPoint)> interstitialClose) {
  platform::AdvertSdk::Listener listener;
  listener.sdkInitialized = [] {
    platform::AdvertSdk::LoadRewarded();
    platform::AdvertSdk::LoadInterstitial();
  };
  // The lambdas hold copies of the callbacks and not this object, and each callback is tested
  // first, so the caller may pass an empty one.
  listener.interstitialHidden = [interstitialClose](const std::string& placement) {
    if (interstitialClose) interstitialClose(placement);
    Logg::Log("[MediationAdSource] Interstitial hidden: " + placement);
    platform::AdvertSdk::LoadInterstitial();
  };
  // The SDK reports a hidden rewarded advert as watched; whether it earned anything is the
  // server's reward check to say.
  listener.rewardedHidden = [onDelayedClosedCallback](const std::string&) {
    if (onDelayedClosedCallback) onDelayedClosedCallback(true);
    platform::AdvertSdk::LoadRewarded();
  };
  listener.rewardReceived = [receivedReward](const std::string& label, double amount, const std::string& placement) {
    // Only the placement goes on to the game; the label and the amount end in the log.
    if (receivedReward) receivedReward(placement);
    Logg::Log("[MediationAdSource] Reward received: " + label + " " + std::to_string(amount) + " at " + placement);
  };
  // Set before the SDK starts, because the first loads hang on its ready event.
  platform::AdvertSdk::SetListener(std::move(listener));
  if (!platform::AdvertSdk::IsWellFormedKey(_sdkKey)) {
    // The key itself is never written anywhere.
    Logg::LogWarning("[MediationAdSource] The edition's settings hold no valid advert key: adverts stay off");
    return;
  }
  platform::AdvertSdk::SetSdkKey(_sdkKey);
  platform::AdvertSdk::SetUserId(std::to_string(_userId));
  platform::AdvertSdk::Initialize(_rewardedUnit, _interstitialUnit);
}

void MediationAdSource::SetUserId(uint64_t userId) {
  // Stored in either case: a call before Initialize reaches the SDK through this field.
  _userId = userId;
  // Before the SDK is set up its user id is given at Initialize.
  if (platform::AdvertSdk::isInitialized()) platform::AdvertSdk::SetUserId(userId ? std::to_string(userId) : std::string());
}

void MediationAdSource::ShowRewarded(const std::string& adPoint, bool) { platform::AdvertSdk::ShowRewarded(adPoint); }
void MediationAdSource::ShowInterstitial(const std::string& adPoint) { platform::AdvertSdk::ShowInterstitial(adPoint); }
bool MediationAdSource::IsRewardedLoaded() { return platform::AdvertSdk::IsRewardedReady(); }
// The advert point plays no part, so the answer is the same as that of IsRewardedLoaded.
bool MediationAdSource::IsRewardedCanShow(const std::string&) { return platform::AdvertSdk::IsRewardedReady(); }
bool MediationAdSource::IsInterstitialLoaded() { return platform::AdvertSdk::IsInterstitialReady(); }

}  // namespace Vorl
