/*
 * Derives the server's time from one reading plus the engine's clocks. Initialize must run first;
 * until then the offsets are zero and the results are just engine seconds.
 */
#include "net/backend/ServerTime.h"

#include "engine/loop/Time.h"

namespace Vorl::Network {

uint64_t ServerTime::FrameSeconds() {
  const double t = engine::Time::time();
  // Converting a negative double to an unsigned type is undefined, so it becomes 0.
  return t > 0 ? static_cast<uint64_t>(t) : 0;
}

uint64_t ServerTime::RealSeconds() {
  const double t = engine::Time::realtimeSinceStartup();
  return t > 0 ? static_cast<uint64_t>(t) : 0;
}

void ServerTime::Initialize(uint64_t serverTime) {
  startServerTime = serverTime;
  loadingDelay = RealSeconds();
  loadingFrame = FrameSeconds();
}

// Unsigned arithmetic wraps back into range whenever the true sum is not negative.
uint64_t ServerTime::time() { return startServerTime + FrameSeconds() - loadingDelay; }
uint64_t ServerTime::realtimeSinceStartup() { return startServerTime + RealSeconds() - loadingDelay; }
// Both sides turn signed before the subtraction, so 3 - 5 gives -2 and does not wrap.
int64_t ServerTime::localTime() { return static_cast<int64_t>(FrameSeconds()) - static_cast<int64_t>(loadingDelay); }
int64_t ServerTime::localTimeSinceStartup() {
  return static_cast<int64_t>(RealSeconds()) - static_cast<int64_t>(loadingDelay);
}

int64_t ServerTime::frameTimeSinceInitialize() {
  return static_cast<int64_t>(FrameSeconds()) - static_cast<int64_t>(loadingFrame);
}

int ServerTime::GetDurationByEndTime(uint64_t endTime) {
  if (endTime == 0) return 0;
  const auto end = static_cast<uint32_t>(endTime);
  const auto now = static_cast<uint32_t>(realtimeSinceStartup());
  // The 32-bit difference is read as signed: end 100 and now 130 wrap to 4294967266, which is -30
  // and returns 0.
  const auto left = static_cast<int32_t>(end - now);
  return left < 0 ? 0 : left;
}

}  // namespace Vorl::Network
