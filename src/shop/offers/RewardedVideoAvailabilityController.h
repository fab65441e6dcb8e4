#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/Event.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class RewardedVideoAvailabilityController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  Utils::Event<> onRewardedVideoChange;
};

}  // namespace Vorl
