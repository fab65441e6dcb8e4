#pragma once
// The grant dialog of the landing page's purchases in its least form (see PendingDialog.h): it
// opens with what the server granted; `needCollectLocal` asks it to mirror the prizes on the
// player when the player confirms.

#include "net/records/RewardRecords.h"
#include "dialogs/PendingDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG_BEGIN(LandingPageReceiveItemsDialog)
  using OpenParameters = UI::LandingPageReceiveItemsParameters;
VORL_PENDING_DIALOG_END

}  // namespace Vorl::FeatureDialogs
