#pragma once
// What the debug console's commands switch on for the rest of the run; only debug builds offer
// those commands. The features that obey a switch read it here.

namespace Vorl {

struct DebugSwitches {
  // Every gift and collection request fails after 3 s with the error "test".
  static inline bool giftsFail = false;
};

}  // namespace Vorl
