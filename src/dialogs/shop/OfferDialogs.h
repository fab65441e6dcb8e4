#pragma once
// The percent sale in its least form (see PendingDialog.h), opened by the sales with no parameter.

#include "dialogs/PendingDialog.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(SalePercentDialog)

}  // namespace Vorl::FeatureDialogs
