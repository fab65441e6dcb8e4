#pragma once
#include <functional>

namespace engine {

// The app's foreground and background changes. Listeners run on the main thread in the order
// added: paused true when the app goes to the background, false when it comes back (also once
// at launch, when it first enters the foreground).
class ApplicationState {
 public:
  using Listener = std::function<void(bool paused)>;
  static int AddPauseListener(Listener listener);
  static void RemovePauseListener(int token);
  static bool isPaused();
  // Called by the platform glue (and tests) when the state changes; a repeat of the current
  // state is ignored.
  static void NotifyPause(bool paused);
  // Follows the platform's application state from now on (the running app does from its first
  // frame; repeated calls are harmless).
  static void FollowPlatform();
  static void StopFollowingPlatform();
  static bool followsPlatform();
  // Forgets the state and every listener (tests).
  static void ResetForTests();
};

}  // namespace engine
