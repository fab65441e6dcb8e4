#include "dialogs/progress/PassDialogs.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(VorlPassCongratsDialog, "VorlPassCongratsDlg", VorlPassCongratsDialogView)
VORL_DIALOG_RESOURCE(VorlPassRewardPromoDialog, "VorlPassRewardPromoDlg", VorlPassRewardPromoDialogView)
VORL_DIALOG_RESOURCE(VorlPassLevelsRewardDialog, "VorlPassLevelsRewardDlg", VorlPassLevelsRewardDialogView)
VORL_DIALOG_RESOURCE(WinStreakDialog, "WinStreakDlg", WinStreakDialogView)
VORL_DIALOG_RESOURCE(WinStreakStartDialog, "WinStreakStartDlg", WinStreakStartDialogView)
VORL_DIALOG_RESOURCE(WinStreakWinDialog, "WinStreakWinDlg", WinStreakWinDialogView)
VORL_DIALOG_RESOURCE(WinStreakLoseDialog, "WinStreakLoseDlg", WinStreakLoseDialogView)
VORL_DIALOG_RESOURCE(RewardTrackNotInClanDialog, "RewardTrackNotInClanDlg", RewardTrackNotInClanDialogView)
VORL_DIALOG_RESOURCE(RewardTrackRewardsDialog, "RewardTrackRewardsDlg", RewardTrackRewardsDialogView)

}  // namespace Vorl::FeatureDialogs
