#include "dialogs/social/SocialDialogs.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DatingSimChangeAgeDialog, "DatingSimChangeAgeDlg", DatingSimChangeAgeDialogView)
VORL_DIALOG_RESOURCE(DatingSimChangeNameDialog, "DatingSimChangeNameDlg", DatingSimChangeNameDialogView)
VORL_DIALOG_RESOURCE(DatingSimChangePhotoDialog, "DatingSimChangePhotoDlg", DatingSimChangePhotoDialogView)
VORL_DIALOG_RESOURCE(RelationsOnboardingDialog, "RelationsOnboardingDlg", RelationsOnboardingDialogView)

}  // namespace Vorl::FeatureDialogs
