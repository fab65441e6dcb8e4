#include "dialogs/social/DialogLockQuestsDialog.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DialogLockQuestsDialog, "DialogLockQuestsDlg", DialogLockQuestsDialogView)

}  // namespace Vorl::FeatureDialogs
