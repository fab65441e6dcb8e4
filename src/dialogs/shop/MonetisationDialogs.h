#pragma once
// Monetisation dialogs in their least form (see PendingDialog.h): what the facade files.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/PendingDialog.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/BankGiftsDialog.h"
#include "dialogs/shop/BoostPromoDialogs.h"
#include "dialogs/shop/CoinsBonusSalePromoDialog.h"
#include "dialogs/shop/MagicBoxesDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/PreviewMutualVorlAnimatedDialog.h"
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



// Told after repeated refused verifications of a purchase (its parameter: a FailedPurchaseInfo).
VORL_PENDING_DIALOG(CantPurchaseDialog)
VORL_PENDING_DIALOG(CombinedSalesX2Dialog)

class IapsNotInitializedDialogView;
// Told in place of the coin bank while the store is not ready: its template's message and the
// button that closes it; nothing waits on it.
class IapsNotInitializedDialog : public UI::ADialogWithStatistics<IapsNotInitializedDialogView> {
 public:
  VORL_UI_MODEL(IapsNotInitializedDialog)
};

class IapsNotInitializedDialogView : public UI::AnimatedAppearDialogView<IapsNotInitializedDialog> {
 public:
  engine::Button* closeButton() const { return _closeButton.get(); }

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};


VORL_PENDING_DIALOG(SalesX2Dialog)

}  // namespace Vorl::FeatureDialogs
