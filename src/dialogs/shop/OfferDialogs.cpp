#include "dialogs/shop/OfferDialogs.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(SalePercentDialog, "SalePercentDlg", SalePercentDialogView)
VORL_DIALOG_ANSWERS(UI::SalePercentDialogKey, SalePercentDialog)

}  // namespace Vorl::FeatureDialogs
