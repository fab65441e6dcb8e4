/*
 * Simulates adverts with one process-wide state and the engine's game clock. A load call stamps
 * the time at which an advert becomes ready, a successful show consumes that stamp and puts up the
 * poster, and Tick or the close button leads to FinishShowing, which removes the poster and
 * reports to the listener. The key must be set before Initialize, and loads before a successful
 * Initialize do nothing. Listener callbacks run on a short-lived thread that the caller joins, so
 * a callback must not wait for the calling thread.
 */
#include "platform/AdvertSdk.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace platform {

namespace {

struct SdkState {
  // Taken around the listener; the other fields are normally used without it, so they belong to
  // the thread that drives the SDK.
  std::mutex lock;
  AdvertSdk::Listener listener;
  AdvertSdk::Behaviour behaviour;
  std::string key;
  std::string userId;
  bool initialized = false;
  // Game time from which the advert is ready, not the time of the load call; empty when none was
  // loaded or the last one was shown.
  std::optional<double> rewardedLoadedAt;
  std::optional<double> interstitialLoadedAt;
  // The advert on screen: its kind and placement.
  bool showing = false;
  bool showingRewarded = false;
  double shownAt = 0;
  std::string placement;
  // The poster on screen while an advert shows, and whether the player left it before its end.
  engine::Weak<engine::SceneObject> poster;
  bool leftEarly = false;
  // The number last written to the poster; -1 equals no countdown value, so the first update
  // always writes.
  int shownSeconds = -1;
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
  // A refused load leaves the earlier stamp alone, while an accepted one replaces it and restarts
  // the wait: with a delay of 2, a load at time 10 is ready from 12.
  if (!s.initialized || s.behaviour.failLoads) return;
  loadedAt = engine::Time::time() + s.behaviour.loadDelaySeconds;
}

// The full-screen poster over everything else; a missing prefab only leaves the advert unseen.
void ShowPoster() {
  auto& s = State();
  if (s.poster) return;
  engine::SceneObject* poster = nullptr;
  try {
    poster = engine::Prefabs::Instantiate(AdvertSdk::kPosterPrefab, engine::Ui::canvas());
  } catch (const engine::PrefabError&) {
    return;
  }
  if (!poster) return;
  if (auto* rect = engine::RectTransform::Of(poster)) {
    rect->FillParent();
    rect->SetLayer(engine::Ui::kTopUILayer + 1);
  }
  s.poster = poster->weak();
  // Makes the UpdatePoster call that follows fill in the new instance, even if the previous advert
  // ended on the same number.
  s.shownSeconds = -1;
  // The poster is made here, below the views' layer: its parts are looked up in the instance.
  if (auto* close = engine::TemplateParts(poster).Find<engine::Button>("_closeButton"))
    close->onClick.AddListener([] { AdvertSdk::CloseByPlayer(); });
}

void HidePoster() {
  auto& s = State();
  if (engine::SceneObject* poster = s.poster.get()) engine::SceneObject::Destroy(poster);
  s.poster = {};
}

// The seconds left on the poster, and its close button once the advert may be left.
void UpdatePoster() {
  auto& s = State();
  engine::SceneObject* poster = s.poster.get();
  if (!poster) return;
  const double total = s.behaviour.showSeconds;
  // Rounded up, so the count reaches 0 only at the end: for 3 seconds from time 10, it is 3 at
  // 10.2, 1 at 12.5 and 0 at 13. A negative showing time has no end to count to and gives 0 with
  // an empty text.
  const int left = total < 0 ? 0 : static_cast<int>(std::ceil(std::max(0.0, s.shownAt + total - engine::Time::time())));
  if (left == s.shownSeconds) return;
  s.shownSeconds = left;
  engine::TemplateParts parts(poster);
  if (auto* text = parts.Find<engine::Text>("_timeText"))
    text->SetText(total < 0 ? "" : (s.showingRewarded ? "Reward in " : "Ends in ") + std::to_string(left) + " s");
  // An interstitial may be left at once; a rewarded advert shows its close button too, but
  // leaving early forfeits the reward, as the networks do.
  if (auto* close = parts.FindObject("_closeButton")) close->SetActive(true);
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
  // An ill-formed key ends here silently: sdkInitialized is not called and every later load is
  // ignored.
  if (!IsWellFormedKey(s.key)) return;
  s.initialized = true;
  std::function<void()> initialized;
  {
    // Copied under the lock and called outside it, so the callback can itself call SetListener
    // without blocking on a mutex that is still held.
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
  // One advert at a time, of either kind; a refused show keeps the loaded advert for later.
  if (s.showing || !IsRewardedReady()) return false;
  // The advert is used up by showing it, so another one needs a new LoadRewarded.
  s.rewardedLoadedAt.reset();
  s.showing = true;
  s.showingRewarded = true;
  s.shownAt = engine::Time::time();
  s.placement = placement;
  s.leftEarly = false;
  ShowPoster();
  UpdatePoster();
  return true;
}

// Works as ShowRewarded does, but on the interstitial's own stamp, so a loaded rewarded advert is
// still ready afterwards.
bool AdvertSdk::ShowInterstitial(const std::string& placement) {
  auto& s = State();
  if (s.showing || !IsInterstitialReady()) return false;
  s.interstitialLoadedAt.reset();
  s.showing = true;
  s.showingRewarded = false;
  s.shownAt = engine::Time::time();
  s.placement = placement;
  s.leftEarly = false;
  ShowPoster();
  UpdatePoster();
  return true;
}

void AdvertSdk::CloseByPlayer() {
  auto& s = State();
  if (!s.showing) return;
  // Must be settled before FinishShowing reads it. With 3 seconds from time 10, closing at 12 is
  // early and closing at 13 is not; a negative showing time never counts as early.
  s.leftEarly = s.behaviour.showSeconds >= 0 && engine::Time::time() < s.shownAt + s.behaviour.showSeconds;
  FinishShowing();
}

bool AdvertSdk::posterShown() { return static_cast<bool>(State().poster); }

void AdvertSdk::FinishShowing() {
  auto& s = State();
  if (!s.showing) return;
  // Cleared before the callbacks run, so they see no advert on screen, and a second call returns
  // without reporting again.
  s.showing = false;
  HidePoster();
  Listener listener;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    listener = s.listener;
  }
  // These are copied out before the thread starts, so the report describes this advert even if a
  // callback changes the state.
  const std::string placement = s.placement;
  const bool rewarded = s.showingRewarded, reward = s.behaviour.watchToTheEnd && !s.leftEarly;
  // The SDK reports from its own thread.
  std::thread([listener, placement, rewarded, reward] {
    if (rewarded) {
      // The reward comes before the hiding, so a listener knows by then whether one was earned; an
      // advert left early reports only the hiding.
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
  else UpdatePoster();
}

AdvertSdk::Behaviour& AdvertSdk::behaviour() { return State().behaviour; }

void AdvertSdk::ResetForTests() {
  // Cleared field by field because a mutex cannot be assigned. The kind and start time are left
  // alone, as the next show sets both.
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
  s.poster = {};
  s.leftEarly = false;
}

}  // namespace platform
