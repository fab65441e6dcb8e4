#pragma once
#include <cstdint>

namespace Vorl::Network {

// The estimate of the server's clock in whole seconds: the server time given at the last options
// load, advanced by the engine's clocks since then. Nothing is smoothed or resynchronised between
// loads. Main thread only.
class ServerTime {
 public:
  // Resets the estimate: `serverTime` is now, by the real-time clock.
  static void Initialize(uint64_t serverTime);

  // The server time plus the frame clock minus the real-time reading taken at Initialize.
  static uint64_t time();
  // The server time plus the real-time clock minus that reading.
  static uint64_t realtimeSinceStartup();
  // Frame clock minus that reading; below zero while the frame clock lags it.
  static int64_t localTime();
  // Real seconds since Initialize.
  static int64_t localTimeSinceStartup();
  // Frame-clock seconds since Initialize: both ends read on the frame clock, so a pause before
  // the load does not shift it (it stands still while paused).
  static int64_t frameTimeSinceInitialize();
  // Seconds left until a server deadline: 0 for 0 and for a deadline already passed.
  static int GetDurationByEndTime(uint64_t endTime);

 private:
  static uint64_t FrameSeconds();
  static uint64_t RealSeconds();

  static inline uint64_t startServerTime = 0;
  static inline uint64_t loadingDelay = 0;
  static inline uint64_t loadingFrame = 0;
};

}  // namespace Vorl::Network
