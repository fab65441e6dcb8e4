#pragma once
// Adverts through the mediation SDK: the edition's ad units and key from the build settings, the
// player's id as the SDK's user id. The SDK reports from its own thread; the three callbacks are
// called there and must only hand the event on.

#include <cstdint>
#include <functional>
#include <string>

namespace Vorl {

class IAdSource {
 public:
  virtual ~IAdSource() = default;
  virtual void Initialize(std::function<void(bool finished)> onDelayedClosedCallback,
                          std::function<void(const std::string& adPoint)> receivedReward,
                          std::function<void(const std::string& adPoint)> interstitialClose) = 0;
  virtual void ShowRewarded(const std::string& adPoint, bool isAdsRewardVideoShown) = 0;
  virtual void ShowInterstitial(const std::string& adPoint) = 0;
  virtual bool IsRewardedLoaded() = 0;
  virtual bool IsRewardedCanShow(const std::string& adPoint) = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void OnApplicationPause(bool pause) = 0;
  virtual std::string GetStatName() = 0;
  // The signed-in player whose views the network credits; 0: nobody (signed out).
  virtual void SetUserId(uint64_t userId) = 0;
};

class MediationAdSource : public IAdSource {
 public:
  // The key and ad units of the edition; the player's id in decimal.
  MediationAdSource(std::string sdkKey, std::string rewardedUnit, std::string interstitialUnit, uint64_t userId);
  ~MediationAdSource() override;

  void Initialize(std::function<void(bool finished)> onDelayedClosedCallback,
                  std::function<void(const std::string& adPoint)> receivedReward,
                  std::function<void(const std::string& adPoint)> interstitialClose) override;
  void ShowRewarded(const std::string& adPoint, bool isAdsRewardVideoShown) override;
  void ShowInterstitial(const std::string& adPoint) override;
  bool IsRewardedLoaded() override;
  bool IsRewardedCanShow(const std::string& adPoint) override;
  bool IsInterstitialLoaded() override;
  void OnApplicationPause(bool) override {}
  std::string GetStatName() override { return "mediation"; }
  void SetUserId(uint64_t userId) override;

 private:
  std::string _sdkKey, _rewardedUnit, _interstitialUnit;
  uint64_t _userId = 0;
};

}  // namespace Vorl
