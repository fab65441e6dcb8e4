#include "platform/AdvertSdk.h"

#include <thread>

#include "engine/loop/Time.h"

namespace platform {

namespace {

struct SdkState {
  std::mutex lock;
  AdvertSdk::Listener listener;
  AdvertSdk::Behaviour behaviour;
  std::string key;
  std::string userId;
  bool initialized = false;
  std::optional<double> rewardedLoadedAt;
  std::optional<double> interstitialLoadedAt;
  // The advert on screen: its kind and placement.
  bool showing = false;
  bool showingRewarded = false;
  double shownAt = 0;
  std::string placement;
};

SdkState& State() {
  static SdkState state;
  return state;
}

bool Ready(const std::optional<double>& loadedAt) {
  return State().initialized && loadedAt && engine::Time::time() >= *loadedAt;
}

void StartLoad(std::optional<double>& loadedAt) {
  auto& s = State();
  if (!s.initialized || s.behaviour.failLoads) return;
  loadedAt = engine::Time::time() + s.behaviour.loadDelaySeconds;
}

}  // namespace

bool AdvertSdk::IsWellFormedKey(const std::string& key) {
  if (key.size() != 86) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

void AdvertSdk::SetListener(Listener listener) {
  std::lock_guard<std::mutex> guard(State().lock);
  State().listener = std::move(listener);
}
void AdvertSdk::SetSdkKey(const std::string& key) { State().key = key; }
void AdvertSdk::SetUserId(const std::string& userId) { State().userId = userId; }
std::string AdvertSdk::userId() { return State().userId; }
bool AdvertSdk::isInitialized() { return State().initialized; }

void AdvertSdk::Initialize(const std::string& rewardedUnit, const std::string& interstitialUnit) {
  auto& s = State();
  (void)rewardedUnit;
  (void)interstitialUnit;
  if (!IsWellFormedKey(s.key)) return;
  s.initialized = true;
  std::function<void()> initialized;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    initialized = s.listener.sdkInitialized;
  }
  if (initialized) std::thread([initialized] { initialized(); }).join();
}

void AdvertSdk::LoadRewarded() { StartLoad(State().rewardedLoadedAt); }
void AdvertSdk::LoadInterstitial() { StartLoad(State().interstitialLoadedAt); }
bool AdvertSdk::IsRewardedReady() { return Ready(State().rewardedLoadedAt); }
bool AdvertSdk::IsInterstitialReady() { return Ready(State().interstitialLoadedAt); }
bool AdvertSdk::isShowing() { return State().showing; }

bool AdvertSdk::ShowRewarded(const std::string& placement) {
  auto& s = State();
  if (s.showing || !IsRewardedReady()) return false;
  s.rewardedLoadedAt.reset();
  s.showing = true;
  s.showingRewarded = true;
  s.shownAt = engine::Time::time();
  s.placement = placement;
  return true;
}

bool AdvertSdk::ShowInterstitial(const std::string& placement) {
  auto& s = State();
  if (s.showing || !IsInterstitialReady()) return false;
  s.interstitialLoadedAt.reset();
  s.showing = true;
  s.showingRewarded = false;
  s.shownAt = engine::Time::time();
  s.placement = placement;
  return true;
}

void AdvertSdk::FinishShowing() {
  auto& s = State();
  if (!s.showing) return;
  s.showing = false;
  Listener listener;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    listener = s.listener;
  }
  const std::string placement = s.placement;
  const bool rewarded = s.showingRewarded, reward = s.behaviour.watchToTheEnd;
  // The SDK reports from its own thread.
  std::thread([listener, placement, rewarded, reward] {
    if (rewarded) {
      if (reward && listener.rewardReceived) listener.rewardReceived("reward", 1, placement);
      if (listener.rewardedHidden) listener.rewardedHidden(placement);
    } else if (listener.interstitialHidden) {
      listener.interstitialHidden(placement);
    }
  }).join();
}

void AdvertSdk::Tick() {
  auto& s = State();
  if (s.showing && s.behaviour.showSeconds >= 0 && engine::Time::time() >= s.shownAt + s.behaviour.showSeconds) FinishShowing();
}

AdvertSdk::Behaviour& AdvertSdk::behaviour() { return State().behaviour; }

void AdvertSdk::ResetForTests() {
  auto& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.listener = {};
  s.behaviour = {};
  s.key.clear();
  s.userId.clear();
  s.initialized = false;
  s.rewardedLoadedAt.reset();
  s.interstitialLoadedAt.reset();
  s.showing = false;
  s.placement.clear();
}

}  // namespace platform
