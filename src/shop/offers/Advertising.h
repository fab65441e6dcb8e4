#pragma once
// Rewarded and interstitial adverts: the one entry through which features advertise from their
// ad points. It decides whether adverts run on this device, which points are active for the
// signed-in player and whether an interstitial is shown (its probability), and shows through the
// advert source. The source reports from another thread: its callbacks only queue actions, which
// run on the main thread each frame.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/player/IAdverts.h"
#include "net/records/ProductType.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "shop/ShopCollaborators.h"
#include "shop/offers/MediationAdSource.h"

namespace Vorl {

namespace Network::Events {
struct RewardedVideoRewardReceived;
}
namespace Utils {
struct DateTime;
}

class Advertising : public engine::Component, public IAdverts {
 public:
  ~Advertising() override;
  // Keeps the game record and listens for the server's news of a granted advert reward.
  void SetupDependencies(const UI::AppLinks* links);
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }
  // The start-up chain's advert step, after the content groups. Adverts stay off for the run on a
  // device below the module's memory or without active ad points.
  void Initialize();
  size_t initializeCount = 0;
  bool isInitialized = false;
  // The account's session ended: the network credits nobody until the next sign-in's Initialize,
  // and an interstitial it asked for is not shown.
  void ClearForLogout();
  bool verboseLogging = false;

  bool IsAdPointAvailable(const std::string& point) const;
  bool IsAdPointActive(const std::string& point) const override;
  bool IsRewardedLoaded() const override;
  bool IsInterstitialLoaded() const;
  // onRewardedLoaded: raised once a rewarded video has loaded.

  // Shows a rewarded video for an active point when one is loaded.
  void ShowRewarded(const std::string& point) override;
  // Shows the interstitial of an active point when its probability allows; one asked for before
  // any has loaded is shown at the first load.
  void ShowInterstitial(const std::string& point) override;
  // Each active point asked to show (whether or not an advert was on hand).
  Utils::Event<std::string> onRewardedRequested;
  Utils::Event<std::string> onInterstitialRequested;
  std::optional<std::string> lastInterstitialAdPointToShow;

  // Asks the server what a watched video earned (after a video, with retries); how often asked.
  void CheckAdsReward();
  size_t adsRewardChecks = 0;
  // onRewardReceived: every completed check's grant, also a zero one.
  std::weak_ptr<char> advertsLifetime() const override { return _life; }

  // The point the daily launch shows on `today` (local calendar), storing the day: the first
  // visit's point when active; else on a day already stored the second visit's, else none. The
  // stored day carries its year, so the same day of another year is a new day.
  std::optional<std::string> DailyLaunchPoint(const Utils::DateTime& today);

  IAdSource* adSource() const { return _adSource.get(); }

 protected:
  void Update() override;

 private:
  const std::vector<std::string>* ActivePoints() const;
  void Post(std::function<void()> action);
  engine::Routine RewardedLoadPolling();
  engine::Routine InterstitialLoadPolling();
  void StartLoadPolling();
  engine::Routine DailyLaunchShow(std::string point);
  engine::Routine VideoClosed(bool finished);
  engine::Routine RewardCheck(bool repeated);
  void ApplyReward(ProductType product, uint64_t count);
  void OnRewardPush(const Network::Events::RewardedVideoRewardReceived& event);
  void ReportAdPointView(const std::string& point);
  void OnApplicationPause(bool paused);
  // The source's name in the advert statistics.
  std::string StatName() const;
  void SendAdStatistic(const char* key, const std::string& point, const char* reference) const;
  engine::RoutineHandle _rewardCheck;
  engine::RoutineHandle _rewardedPolling, _interstitialPolling;

  const UI::AppLinks* _links = nullptr;
  std::unique_ptr<IAdSource> _adSource;
  std::mutex _queueLock;
  std::vector<std::function<void()>> _queue;
  bool isAdsRewardVideoShown = false;
  bool isAdsRewardVideoInterruped = false;
  // Actions queued by a source thread after this component is gone find it expired.
  std::shared_ptr<char> _life = std::make_shared<char>();
  bool _pushListening = false;
  uint64_t _connectedSubscription = 0;
  engine::Weak<engine::Component> _connectedBackend;
  int _pauseToken = 0;
};

}  // namespace Vorl
