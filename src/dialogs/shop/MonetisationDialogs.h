#pragma once
// The store's two notices: a purchase it cannot make (CantPurchaseDialog) and a store not ready
// yet (IapsNotInitializedDialog). The other shop dialogs have headers of their own.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/PendingDialog.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/BankGiftsDialog.h"
#include "dialogs/shop/BoostPromoDialogs.h"
#include "dialogs/shop/CombinedSalesX2Dialog.h"
#include "dialogs/shop/CoinsBonusSalePromoDialog.h"
#include "dialogs/shop/MagicBoxesDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "dialogs/shop/PreviewMutualVorlAnimatedDialog.h"
#include "dialogs/shop/RemarketingBoxDialog.h"
#include "dialogs/shop/SaleDialog.h"
#include "shop/payments/store/StoreReceiptRecords.h"
#include "dialogs/shop/SpecialOfferDialog.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "dialogs/shop/VipRewardDialogs.h"
#include "dialogs/shop/VipSubscriptionDialogs.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

using NotEnoughMoneyReason = UI::NotEnoughMoneyReason;



class CantPurchaseDialogView;
// Told once a run when a pending purchase keeps failing the server's verification (its parameter:
// a FailedPurchaseInfo): the pack's name, and the way to support with the store's order id.
class CantPurchaseDialog : public UI::ADialogWith<Payments::FailedPurchaseInfo, CantPurchaseDialogView> {
 public:
  VORL_UI_MODEL(CantPurchaseDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const Payments::FailedPurchaseInfo* given) override;
};

class CantPurchaseDialogView : public UI::AnimatedAppearDialogView<CantPurchaseDialog> {
 public:
  void Initialize(const std::string& packName, const std::string& transactionId);
  // Opens the feedback screen with the order id written in, then closes the dialog.
  void OnSupportPressed();
  const std::string& orderId() const { return _orderId; }
  engine::Text* itemName() const { return _itemName.get(); }
  engine::Button* supportButton() const { return _supportButton.get(); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _itemName);
  VORL_OPTIONAL_BUTTON(_supportButton, OnSupportPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::string _orderId;
};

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


}  // namespace Vorl::FeatureDialogs
