#pragma once
// Where the season pass's, win streak's and reward tracks' own dialogs live, and the parameters
// their features open them with.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "net/records/ProductBasic.h"
#include "dialogs/PendingDialog.h"
#include "dialogs/progress/RewardTrackEndDialogs.h"
#include "dialogs/progress/WinStreakTourDialogs.h"

namespace Vorl {
struct PrizesBasic;
class RewardTrackModel;
class WinStreakModel;
namespace Config {
struct VorlPassLevelReward;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// VorlPassCongratsDialog: VorlPassPurchaseDialogs.h.
// VorlPassRewardPromoDialog: VorlPassPurchaseDialogs.h.
// VorlPassLevelsRewardDialog: VorlPassLevelsRewardDialog.h.

// WinStreakDialog and WinStreakStartDialog: WinStreakTourDialogs.h.
// WinStreakWinDialog and WinStreakLoseDialog: WinStreakResultDialogs.h.

using RewardTrackDialogShowParameters = UI::RewardTrackDialogShowParameters;
// RewardTrackOceanDialog and RewardTrackSpaceDialog: RewardTrackDialogs.h.
// StickerRushDialog and StickerRushStartDialog: StickerRushDialogs.h.
// RewardTrackRewardsDialog and RewardTrackNotInClanDialog: RewardTrackEndDialogs.h.

}  // namespace Vorl::FeatureDialogs
