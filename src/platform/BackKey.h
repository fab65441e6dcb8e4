#pragma once

namespace platform {

// The device's back key (Escape on a desktop). Presses are noted as they arrive from the window
// system and taken by the one reader that handles them, once per press.
class BackKey {
 public:
  // Listens to the application's key presses; safe to call again.
  static void Install();
  // A press, as the window system reports it (tests call it too).
  static void NotifyPressed();
  // True once for each press noted since the last call.
  static bool ConsumePress();
  // Presses noted and not yet taken (for tools that press the key and watch where it goes).
  static int pendingPresses();
  static void ResetForTests();
};

}  // namespace platform
