#pragma once
// The mentees screen in its least form: navigation opens it by name and its back button returns.

#include "ui/framework/PendingScreen.h"

namespace Vorl {

VORL_PENDING_SCREEN(MentorsScreen)

}  // namespace Vorl
