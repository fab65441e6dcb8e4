#include "dialogs/progress/LandingPageReceiveItemsDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LandingPageReceiveItemsDialog, "LandingPageReceiveItemsDlg", LandingPageReceiveItemsDialogView)
VORL_DIALOG_ANSWERS(UI::LandingPageReceiveItemsDialogKey, LandingPageReceiveItemsDialog)

}  // namespace Vorl::FeatureDialogs
