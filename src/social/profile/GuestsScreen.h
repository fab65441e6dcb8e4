#pragma once
// The guests screen in its least form: navigation opens it by name and its back button returns.

#include "ui/framework/PendingScreen.h"

namespace Vorl {

VORL_PENDING_SCREEN(GuestsScreen)

}  // namespace Vorl
