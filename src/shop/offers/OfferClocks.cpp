#include "shop/offers/OfferClocks.h"

#include <cmath>

#include "core/utils/text/ExtensionsDates.h"
#include "engine/loop/Time.h"
#include "net/backend/ServerTime.h"

namespace Vorl::Offers {

namespace {

// The hand-stepped device clock: the wall clock's reading and the engine's real time when it was
// taken, and the engine's real time and frame at the last reading.
struct SteppedDeviceClock {
  bool anchored = false;
  int64_t wallAtAnchor = 0;
  double realAtAnchor = 0;
  double lastReal = 0;
  int64_t lastFrame = 0;
};

SteppedDeviceClock& Stepped() {
  static SteppedDeviceClock clock;
  return clock;
}

}  // namespace

int64_t OfferClocks::DeviceUnixSeconds() {
  if (!engine::Time::IsManualClock()) return Utils::Extensions::GetUnixTime();
  SteppedDeviceClock& c = Stepped();
  const double real = engine::Time::realtimeSinceStartup();
  const int64_t frame = engine::Time::frameCount();
  // A test that resets the engine's clocks starts the device clock afresh from the wall clock: a
  // reading kept from before the reset would run the device clock behind the wall clock by all
  // the time the earlier tests took.
  if (!c.anchored || real < c.lastReal || frame < c.lastFrame) {
    c.anchored = true;
    c.wallAtAnchor = Utils::Extensions::GetUnixTime();
    c.realAtAnchor = real;
  }
  c.lastReal = real;
  c.lastFrame = frame;
  return c.wallAtAnchor + static_cast<int64_t>(std::floor(real - c.realAtAnchor));
}

void OfferClocks::ResetForTests() { Stepped() = {}; }

int64_t OfferClocks::Now(OfferClock clock) {
  using Network::ServerTime;
  switch (clock) {
    case OfferClock::Device: return DeviceUnixSeconds();
    case OfferClock::ServerRealtime: return static_cast<int64_t>(ServerTime::realtimeSinceStartup());
    case OfferClock::ServerFrame: return static_cast<int64_t>(ServerTime::time());
    // The load's moment and now on the same clock: a pause before the load shifts nothing.
    case OfferClock::SinceOptions: return ServerTime::frameTimeSinceInitialize();
  }
  return 0;
}

int64_t OfferClocks::SecondsTo(OfferClock clock, int64_t deadline) { return deadline - Now(clock); }

int64_t OfferClocks::SecondsLeft(OfferClock clock, int64_t deadline) {
  const int64_t left = SecondsTo(clock, deadline);
  return left < 0 ? 0 : left;
}

}  // namespace Vorl::Offers
