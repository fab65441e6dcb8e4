#pragma once
// The season pass's, win streak's and reward tracks' own dialogs in their least form (see
// PendingDialog.h), with the parameters their features open them with.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/player/ProductBasic.h"
#include "dialogs/PendingDialog.h"

namespace Vorl {
struct PrizesBasic;
class RewardTrackModel;
class WinStreakModel;
namespace Config {
struct VorlPassLevelReward;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(VorlPassCongratsDialog)
VORL_PENDING_DIALOG_BEGIN(VorlPassRewardPromoDialog)
  struct ShowParameters {
    std::shared_ptr<Config::VorlPassLevelReward> reward;
    int32_t type = 0;
  };
VORL_PENDING_DIALOG_END
VORL_PENDING_DIALOG_BEGIN(VorlPassLevelsRewardDialog)
  struct ShowParameters {
    int32_t rewardLevel = 0;
    std::shared_ptr<Config::VorlPassLevelReward> reward;
    // 1: the premium reward of a player without the premium pass.
    int32_t innerType = 0;
  };
VORL_PENDING_DIALOG_END

VORL_PENDING_DIALOG_BEGIN(WinStreakDialog)
  struct ShowParameters {
    std::shared_ptr<WinStreakModel> winStreakModel;
    std::string plc;
  };
VORL_PENDING_DIALOG_END
VORL_PENDING_DIALOG_BEGIN(WinStreakStartDialog)
  using ShowParameters = WinStreakDialog::ShowParameters;
VORL_PENDING_DIALOG_END
VORL_PENDING_DIALOG_BEGIN(WinStreakWinDialog)
  struct ShowParameters {
    std::optional<ProductBasic> mainReward;
    std::optional<ProductBasic> currentReward;
  };
VORL_PENDING_DIALOG_END
VORL_PENDING_DIALOG(WinStreakLoseDialog)

struct RewardTrackDialogShowParameters {
  std::shared_ptr<RewardTrackModel> rewardTrackModel;
  int32_t closeDelay = 0;
};
// RewardTrackOceanDialog and RewardTrackSpaceDialog: RewardTrackDialogs.h.
// StickerRushDialog and StickerRushStartDialog: StickerRushDialogs.h.
VORL_PENDING_DIALOG(RewardTrackNotInClanDialog)
VORL_PENDING_DIALOG_BEGIN(RewardTrackRewardsDialog)
  struct ShowParameters {
    std::shared_ptr<PrizesBasic> prizes;
    int32_t type = 0;
  };
VORL_PENDING_DIALOG_END

}  // namespace Vorl::FeatureDialogs
