#pragma once
// The pets top in its least form: the pets screen opens it by name and its back button returns.

#include "ui/framework/PendingScreen.h"

namespace Vorl {

VORL_PENDING_SCREEN(PetsTopScreen)

}  // namespace Vorl
