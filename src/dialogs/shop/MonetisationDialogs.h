#pragma once
// Monetisation dialogs in their least form (see PendingDialog.h): what the facade files.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/PendingDialog.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/BoostPromoDialogs.h"
#include "dialogs/shop/MagicBoxesDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/RemarketingBoxDialog.h"
#include "dialogs/shop/SaleDialog.h"
#include "dialogs/shop/SpecialOfferDialog.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "dialogs/shop/VipRewardDialogs.h"
#include "dialogs/shop/VipSubscriptionDialogs.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

using NotEnoughMoneyReason = UI::NotEnoughMoneyReason;



VORL_PENDING_DIALOG(BankGiftsDialog)
// Told after repeated refused verifications of a purchase (its parameter: a FailedPurchaseInfo).
VORL_PENDING_DIALOG(CantPurchaseDialog)
VORL_PENDING_DIALOG_BEGIN(CoinsBonusSalePromoDialog)
  // The promo may repeat: 12 hours since its last show (always in a debug build), or never shown.
  static bool canShowByDelay();
  // Stores the date of this show, which the delay is counted from.
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
VORL_PENDING_DIALOG_END
VORL_PENDING_DIALOG(CombinedSalesX2Dialog)
VORL_PENDING_DIALOG(IapsNotInitializedDialog)

VORL_PENDING_DIALOG_BEGIN(PreviewMutualVorlAnimatedDialog)
  struct ShowParameters {
    std::string fromPlc;
    std::string title;
    std::string description;
    std::string buttonText;
    std::function<void()> onButtonPressed;
    int32_t effectId = 0;
  };
VORL_PENDING_DIALOG_END

VORL_PENDING_DIALOG(SalesX2Dialog)

}  // namespace Vorl::FeatureDialogs
