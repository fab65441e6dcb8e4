#pragma once
// The effect preview dialogs in their least form (see PendingDialog.h): the rich-effect preview
// that plays one room effect, and the classic-effect preview on the player's own seat.

#include <cstdint>
#include <functional>
#include <memory>

#include "net/records/GoodsRecords.h"
#include "dialogs/PendingDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG_BEGIN(PreviewRichEffectDialog)
  using ShowParameters = UI::PreviewRichEffectParameters;
VORL_PENDING_DIALOG_END

VORL_PENDING_DIALOG_BEGIN(PreviewEffectDialog)
  using ShowParameters = UI::PreviewEffectParameters;
VORL_PENDING_DIALOG_END

}  // namespace Vorl::FeatureDialogs
