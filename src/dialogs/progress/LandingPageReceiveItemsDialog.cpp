#include "dialogs/progress/LandingPageReceiveItemsDialog.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LandingPageReceiveItemsDialog, "LandingPageReceiveItemsDlg", LandingPageReceiveItemsDialogView)

}  // namespace Vorl::FeatureDialogs
