#pragma once
// Offer and sale dialogs in their least form (see PendingDialog.h), opened by the offers and sales
// with the place of origin (the percent sale with none).

#include "dialogs/PendingDialog.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(RichEffectOffersDialog)
VORL_PENDING_DIALOG(SalePercentDialog)

}  // namespace Vorl::FeatureDialogs
