#pragma once
// The effect preview dialogs in their least form (see PendingDialog.h): the rich-effect preview
// that plays one room effect, and the classic-effect preview on the player's own seat.

#include <cstdint>
#include <functional>
#include <memory>

#include "data/player/GoodsRecords.h"
#include "dialogs/PendingDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG_BEGIN(PreviewRichEffectDialog)
  using ShowParameters = UI::PreviewRichEffectParameters;
VORL_PENDING_DIALOG_END

VORL_PENDING_DIALOG_BEGIN(PreviewEffectDialog)
  struct ShowParameters {
    // The effect shown; the equipped and owned copies are none where only the effect is known.
    std::shared_ptr<const EffectItem> effectItem;
    std::shared_ptr<const ActiveEffect> equippedEffect;
    std::shared_ptr<const EffectInventoryItem> inventoryEffectItem;
    std::function<void()> onEquip;
  };
VORL_PENDING_DIALOG_END

}  // namespace Vorl::FeatureDialogs
