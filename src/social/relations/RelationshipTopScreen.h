#pragma once
// The top of a player's relationships in its least form: a profile opens it for the shown player
// (the user id is its parameter) and its back button returns.

#include "ui/framework/PendingScreen.h"

namespace Vorl {

VORL_PENDING_SCREEN(RelationshipTopScreen)

}  // namespace Vorl
