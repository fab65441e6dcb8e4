#pragma once
// The event contest's country group screen in its least form: a profile opens it for a group and
// its back button returns.

#include <cstdint>

#include "ui/framework/PendingScreen.h"

namespace Vorl {

// The group the screen shows.
struct EventContestGeoGroupScreenParameter {
  uint32_t groupId = 0;
};

VORL_PENDING_SCREEN(EventContestGeoGroupScreen)

}  // namespace Vorl
