#pragma once
#include <cstdint>

namespace engine {

// The engine's clocks. Game time is scaled by timeScale; unscaled time is not; real time is the
// wall clock since start-up in the app and advances with each hand-stepped frame in tests.
class Time {
 public:
  static double time();                 // game seconds since start-up (scaled)
  static double unscaledTime();         // seconds since start-up, unscaled, frame-based
  static double realtimeSinceStartup(); // real seconds since start-up
  static float deltaTime();             // scaled seconds of the current frame
  static float unscaledDeltaTime();
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);

  // Hand-stepped clock: real time no longer follows the wall clock; it moves by each frame's dt.
  static void UseManualClock(bool manual);
  static bool IsManualClock();

  // Called by the frame loop only.
  static void BeginFrame(float unscaledDt);
  // Resets every clock to zero (tests).
  static void Reset();
};

}  // namespace engine
