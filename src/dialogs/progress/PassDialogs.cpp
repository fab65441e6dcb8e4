#include "dialogs/progress/PassDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(WinStreakDialog, "WinStreakDlg", WinStreakDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakDialogKey, WinStreakDialog)
VORL_DIALOG_RESOURCE(WinStreakStartDialog, "WinStreakStartDlg", WinStreakStartDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakStartDialogKey, WinStreakStartDialog)

}  // namespace Vorl::FeatureDialogs
