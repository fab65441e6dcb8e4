#include "dialogs/progress/PassDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(WinStreakDialog, "WinStreakDlg", WinStreakDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakDialogKey, WinStreakDialog)
VORL_DIALOG_RESOURCE(WinStreakStartDialog, "WinStreakStartDlg", WinStreakStartDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakStartDialogKey, WinStreakStartDialog)
VORL_DIALOG_RESOURCE(RewardTrackNotInClanDialog, "RewardTrackNotInClanDlg", RewardTrackNotInClanDialogView)
VORL_DIALOG_ANSWERS(UI::RewardTrackNotInClanDialogKey, RewardTrackNotInClanDialog)
VORL_DIALOG_RESOURCE(RewardTrackRewardsDialog, "RewardTrackRewardsDlg", RewardTrackRewardsDialogView)
VORL_DIALOG_ANSWERS(UI::RewardTrackRewardsDialogKey, RewardTrackRewardsDialog)

}  // namespace Vorl::FeatureDialogs
