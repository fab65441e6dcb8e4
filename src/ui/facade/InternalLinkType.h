#pragma once

#include "net/records/InternalLinkType.h"

namespace Vorl::UI {

// The facade opens the places that messages and server content name.
using InternalLinkType = Vorl::InternalLinkType;

}  // namespace Vorl::UI
