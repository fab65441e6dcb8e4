#pragma once
// The advertising mediation SDK as the app sees it. A desktop has none: this stand-in behaves as
// the SDK does for the app and for a test. It initialises with a key and two ad units, loads one
// rewarded advert and one interstitial after a delay of game time (or fails to load, as a test
// asks), shows one at a placement as a full-screen stand-in, and reports hiding and rewards the
// way the SDK does: from a thread of its own. Listeners must hand the events to the main thread.
//
// It carries no key of its own: without a well-formed key (86 letters, digits and dashes) from
// the edition's settings it stays uninitialised and loads nothing. The key and the player's id
// are never written to a log.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class AdvertSdk {
 public:
  struct Listener {
    std::function<void()> sdkInitialized;
    std::function<void(const std::string& placement)> interstitialHidden;
    std::function<void(const std::string& placement)> rewardedHidden;
    std::function<void(const std::string& label, double amount, const std::string& placement)> rewardReceived;
  };
  // What the stand-in does; a test sets it before the app initialises the SDK.
  struct Behaviour {
    double loadDelaySeconds = 2;
    bool failLoads = false;
    // A rewarded advert watched to the end grants its reward before it hides.
    bool watchToTheEnd = true;
    // A shown advert ends by itself after this much game time (negative: only FinishShowing).
    double showSeconds = 3;
  };

  static bool IsWellFormedKey(const std::string& key);

  // The SDK's set-up calls, in the order the SDK wants them.
  static void SetListener(Listener listener);
  static void SetSdkKey(const std::string& key);
  static void SetUserId(const std::string& userId);
  static void Initialize(const std::string& rewardedUnit, const std::string& interstitialUnit);
  static bool isInitialized();
  // The user id the SDK was given (for checks; never logged).
  static std::string userId();

  static void LoadRewarded();
  static void LoadInterstitial();
  static bool IsRewardedReady();
  static bool IsInterstitialReady();
  // The stand-in shows at once and ends its advert after its showing time or when a test says so.
  static bool ShowRewarded(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement);
  static bool isShowing();
  // Ends the shown advert: the SDK's events arrive from its own thread.
  static void FinishShowing();
  // The player closed the poster: a rewarded advert left before its end earns nothing.
  static void CloseByPlayer();
  // The full-screen poster that stands in for the network's advert.
  static bool posterShown();
  static constexpr const char* kPosterPrefab = "Widgets/hdpi/AdvertStandIn";
  // Called each frame by the app: ends an advert whose showing time is up.
  static void Tick();

  static Behaviour& behaviour();
  static void ResetForTests();
};

}  // namespace platform
