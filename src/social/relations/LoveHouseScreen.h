#pragma once
// The love house screen in its least form: navigation opens it by name and its back button returns.

#include <cstdint>

#include "ui/framework/PendingScreen.h"

namespace Vorl {

// Whose love house, and whether the signed-in player lives in it.
struct LoveHouseScreenShowParameters {
  bool isMyLoveHouse = false;
  uint64_t userId = 0;
};

VORL_PENDING_SCREEN(LoveHouseScreen)

}  // namespace Vorl
