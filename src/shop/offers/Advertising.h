#pragma once
// Rewarded and interstitial adverts. Only what the composition root hands it so far.

#include <cstddef>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"

namespace Vorl {

class Game;

class Advertising : public engine::Component {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  // The start-up chain's advert step, after the content groups.
  void Initialize() { ++initializeCount; }
  size_t initializeCount = 0;

  // The advert points the player may use now, and whether a rewarded video is loaded; kept by
  // the advert service.
  std::vector<std::string> availableAdPoints;
  bool rewardedLoaded = false;
  // Raised once a rewarded video has loaded.
  Utils::Event<> onRewardedLoaded;
  bool IsAdPointActive(const std::string& point) const {
    for (const auto& p : availableAdPoints)
      if (p == point) return true;
    return false;
  }
  bool IsRewardedLoaded() const { return rewardedLoaded; }
  // Shows a rewarded video for the point; the advert service records the request until it plays.
  void ShowRewarded(const std::string& point) { rewardedRequests.push_back(point); }
  std::vector<std::string> rewardedRequests;
  // Shows the interstitial of the point when the point is active; recorded until it plays.
  void ShowInterstitial(const std::string& point) {
    if (IsAdPointActive(point)) interstitialRequests.push_back(point);
  }
  std::vector<std::string> interstitialRequests;

  // Restarts the rewarded-advert reward check (no adverts on this platform yet).
  void CheckAdsReward() { ++adsRewardChecks; }
  size_t adsRewardChecks = 0;
 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
