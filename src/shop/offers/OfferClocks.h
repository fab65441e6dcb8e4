#pragma once
// The clocks the timed offers and sales count their deadlines on. Each kind of offer keeps to one
// of them, because the server gives its deadline in that clock's terms:
//   Device          the device's own Unix clock (coins sales, the double-action sale, forcing
//                   offers, the x2 sales, the speakers-room percent sale, nice offers);
//   ServerRealtime  the server clock advanced by real time, so it runs on while the app is paused
//                   (value, rich-effect and pet offers, the sale-slide throttle);
//   ServerFrame     the server clock advanced by frame time, which stands still while paused
//                   (the remarketing box, the magic-box enable time);
//   SinceOptions    whole frame seconds since the last options load (the triple offer, whose
//                   deadline is "seconds left" at that load).
// Main thread only.

#include <cstdint>

namespace Vorl::Offers {

enum class OfferClock { Device, ServerRealtime, ServerFrame, SinceOptions };

class OfferClocks {
 public:
  // The clock's reading in whole seconds (Unix seconds for the first three).
  static int64_t Now(OfferClock clock);
  // Seconds from now to `deadline` on that clock; negative once it has passed.
  static int64_t SecondsTo(OfferClock clock, int64_t deadline);
  // The same, never below 0.
  static int64_t SecondsLeft(OfferClock clock, int64_t deadline);

  // The device's Unix clock. On the hand-stepped test clock it moves with the engine's real time
  // from the wall-clock reading taken when first asked, so tests can step it.
  static int64_t DeviceUnixSeconds();
  // Forgets the hand-stepped device clock's wall-clock reading: the next reading takes it afresh.
  static void ResetForTests();
};

}  // namespace Vorl::Offers
