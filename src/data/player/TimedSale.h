#pragma once
// A sale that runs until its finish time, as a screen that shows its sticker needs it: whether it
// runs, when it ends, and the news of its start and its end. The sale's controller keeps it.

#include <cstdint>

#include "core/reactive/Event.h"

namespace Vorl {

struct TimedSale {
  bool isActive = false;
  // Unix seconds on the device clock; 0 when none.
  int64_t finishTime = 0;
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;
};

}  // namespace Vorl
