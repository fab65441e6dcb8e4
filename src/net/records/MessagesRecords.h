#pragma once
// Records of the private-messages feature that the wire catalogue carries.

#include "net/records/RecordMacros.h"
#include "net/records/RecordMapping.h"

namespace Vorl {

// The state of a clan invitation (steps of ten).
enum class InviteState { Active = 10, Rejected = 20, Accepted = 30, Expired = 40 };
VORL_ENUM_NAMES(InviteState, Active, Rejected, Accepted, Expired)

}  // namespace Vorl
