#pragma once
// Holds only what the options load asks of it so far: a repeatable Init that starts afresh.

#include <cstddef>

#include "notifications/RewardNotificationsController.h"
#include "social/relations/RelationsService.h"

namespace Vorl {

class RewardNotificationsManager {
 public:
  void Init(RewardNotificationsController* controller, RelationsService* relationsService) {
    Clear();
    (void)controller;
    (void)relationsService;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Init ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl
