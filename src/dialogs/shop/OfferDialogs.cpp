#include "dialogs/shop/OfferDialogs.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(TripleOfferDialog, "TripleOfferDlg", TripleOfferDialogView)
VORL_DIALOG_RESOURCE(RichEffectOffersDialog, "RichEffectOffersDlg", RichEffectOffersDialogView)
VORL_DIALOG_RESOURCE(SalePercentDialog, "SalePercentDlg", SalePercentDialogView)

}  // namespace Vorl::FeatureDialogs
