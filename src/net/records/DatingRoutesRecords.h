#pragma once
// Records of the dating-routes feature that the wire catalogue carries.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// Why the partner onboarding's progress was reset.
enum class DatingRoutesOnboardingProgressResetReason { PARTNER_LEFT = 1, CHOOSE_ANOTHER = 2, TIMEOUT = 3, QUEST_COMPLETED = 4 };
VORL_ENUM_NAMES(DatingRoutesOnboardingProgressResetReason, PARTNER_LEFT, CHOOSE_ANOTHER, TIMEOUT, QUEST_COMPLETED)

}  // namespace Vorl
