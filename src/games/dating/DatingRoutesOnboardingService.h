#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <memory>

#include "core/reactive/Event.h"
#include <cstddef>

namespace Vorl {

class ShortProfile;

class DatingRoutesOnboardingController;

class DatingRoutesOnboardingService {
 public:
  // Set directly by the composition root.
  DatingRoutesOnboardingController* datingRoutesOnboardingController = nullptr;
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // A partner's shared progress was reset: the partner and the reason (1 the partner left).
  Utils::Event<std::shared_ptr<ShortProfile>, int> onProgressReset;
};

}  // namespace Vorl
