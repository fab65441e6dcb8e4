#pragma once
// Social dialogs in their least form (see PendingDialog.h): what the facade files.

#include "dialogs/PendingDialog.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(DatingSimChangeAgeDialog)
VORL_PENDING_DIALOG(DatingSimChangeNameDialog)
VORL_PENDING_DIALOG(DatingSimChangePhotoDialog)
VORL_PENDING_DIALOG(RelationsOnboardingDialog)

}  // namespace Vorl::FeatureDialogs
