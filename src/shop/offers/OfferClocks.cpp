#include "shop/offers/OfferClocks.h"

#include <cmath>

#include "core/utils/text/ExtensionsDates.h"
#include "engine/loop/Time.h"
#include "net/backend/ServerTime.h"

namespace Vorl::Offers {

int64_t OfferClocks::DeviceUnixSeconds() {
  if (!engine::Time::IsManualClock()) return Utils::Extensions::GetUnixTime();
  static int64_t wallAtAnchor = Utils::Extensions::GetUnixTime();
  static double realAtAnchor = engine::Time::realtimeSinceStartup();
  const double real = engine::Time::realtimeSinceStartup();
  // A test that resets the engine's clocks starts the device clock afresh from the wall clock.
  if (real < realAtAnchor) {
    wallAtAnchor = Utils::Extensions::GetUnixTime();
    realAtAnchor = real;
  }
  return wallAtAnchor + static_cast<int64_t>(std::floor(real - realAtAnchor));
}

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
