#pragma once
// The player's VIP level as the features below the VIP controller read it: the level number and
// the event raised after the level rose. Main thread only.

#include "core/reactive/Event.h"

namespace Vorl {

class IVipLevelSource {
 public:
  virtual ~IVipLevelSource() = default;
  // 0 while the VIP system is off.
  virtual int currentLevelNumber() const = 0;
  virtual Utils::Event<>& levelUpdated() = 0;
};

}  // namespace Vorl
