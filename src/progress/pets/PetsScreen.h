#pragma once
// The pets screen in its least form: navigation opens it by name and its back button returns.

#include <cstdint>

#include "ui/framework/PendingScreen.h"

namespace Vorl {

// Another player's pets: whose.
struct PetsScreenParameter {
  uint64_t userId = 0;
};

VORL_PENDING_SCREEN(PetsScreen)

}  // namespace Vorl
