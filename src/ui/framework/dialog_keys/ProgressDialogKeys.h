#pragma once
// The dialogs the progress features (leagues, season pass, win streak, reward tracks) open, by
// key (see ui/framework/DialogKeys.h), with the records they are opened with. The dialogs state
// the keys they answer in their sources.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/RatingRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/DialogKeys.h"

namespace Vorl {
struct PrizesBasic;
class RewardTrackModel;
class IDailyTask;
class WinStreakModel;
namespace Config {
struct VorlPassLevelReward;
struct AchievementMedal;
}
}  // namespace Vorl

namespace Vorl::UI {

// The tab the daily tasks' list opens at.
enum class DailyTaskTabPanel : int32_t {
  DailyTasks = 0, NoviceTasks = 1, EventDailyTasks = 2, RewardTrackOcean = 3, RewardTrackSpace = 4, None = 10,
};

// The league reward and what comes with it.
struct LeagueRewardParameter {
  // A `Reward`.
  std::any reward;
  // Opened by itself after a push: the close button does nothing.
  bool isAutoShow = false;
  std::function<void()> onHide;
  // The onboarding league's extra `Basic::Prizes`, or empty.
  std::any additionalPrizes;
  // The season pass turns league rewards into pass points (the button says so).
  bool isVorlPassPointsLeagueReward = false;
};

// The season pass's full-screen promo.
struct VpFullScreenOpenParams {
  bool showCloseCross = false;
};

struct VorlPassRewardPromoDialogParameters {
  std::shared_ptr<Config::VorlPassLevelReward> reward;
  int32_t type = 0;
};

struct VorlPassLevelsRewardDialogOpenParameters {
  int32_t rewardLevel = 0;
  std::shared_ptr<Config::VorlPassLevelReward> reward;
  // 1: the premium reward of a player without the premium pass.
  int32_t innerType = 0;
};

// The win streak's dialog and its start dialog.
struct WinStreakParameters {
  std::shared_ptr<WinStreakModel> winStreakModel;
  std::string plc;
};

struct WinStreakWinParameters {
  std::optional<ProductBasic> mainReward;
  std::optional<ProductBasic> currentReward;
};

// The reward tracks' and the sticker rush's dialogs.
struct RewardTrackDialogShowParameters {
  std::shared_ptr<RewardTrackModel> rewardTrackModel;
  int32_t closeDelay = 0;
};

struct RewardTrackRewardsParameters {
  std::shared_ptr<PrizesBasic> prizes;
  int32_t type = 0;
};

// The rush to start, and what its start button does.
struct StickerRushStartParameters {
  std::shared_ptr<RewardTrackModel> rewardTrackModel;
  std::function<void()> onStartPressed;
};

// The category to explain; a show without one explains the gifts sent.
struct RatingsHelpParameters {
  Config::RatingTopType type = Config::RatingTopType::SendGift;
};

// A medal's stages and progress, and the way to wear it or take it off.
struct AchievementMedalProgressParameters {
  std::shared_ptr<const Config::AchievementMedal> medal;
  std::function<void(MedalTypes)> onEquipPressed;
  std::function<void(MedalTypes)> onUnequipPressed;
  bool isEquipped = false;
};

// A medal just earned.
struct AchievementMedalReceivedParameters {
  AchievementMedalShort medalData;
};

// The season-pass points a reward turned into (`reward` holds a std::shared_ptr<VorlPassPointsReward>),
// and what runs once the player has taken them.
struct VorlPassPointsRewardParameters {
  std::any reward;
  std::function<void()> onCompleted;
};

// A master's quest about a padawan: its task, the words for the padawan and the accept.
struct MastersQuestParameters {
  std::shared_ptr<IDailyTask> dailyTask;
  std::string textForPadawan;
  std::function<void()> onAcceptQuest;
};

// What a league level's loot box may hold, opened with a `LootDataForPopup` at the box's button.
VORL_DIALOG_KEY(LootPrizesDialogKey)
VORL_DIALOG_KEY(PromoEffectsDialogKey)               // no parameter
VORL_DIALOG_KEY(ClanLeagueRewardsDialogKey)            // a ClanLeagueRewards or its dialog parameter
VORL_DIALOG_KEY(MastersQuestDialogKey)                // a MastersQuestParameters
VORL_DIALOG_KEY(FreeMentorsInviteDialogKey)
VORL_DIALOG_KEY(FreeMentorsRefuseDialogKey)
VORL_DIALOG_KEY(FreeMentorsRulesDialogKey)
VORL_DIALOG_KEY(AchievementMedalProgressDialogKey)    // an AchievementMedalProgressParameters
VORL_DIALOG_KEY(AchievementMedalReceivedDialogKey)    // an AchievementMedalReceivedParameters
VORL_DIALOG_KEY(AchievementMedalsPromoDialogKey)
VORL_DIALOG_KEY(LeagueOnboardingDialogKey)
VORL_DIALOG_KEY(LeaguepassUnavailableDialogKey)  // the text to show (std::string)
VORL_DIALOG_KEY(CombinedSalesX2DialogKey)
VORL_DIALOG_KEY(RatingsHelpDialogKey)                 // a RatingsHelpParameters
VORL_DIALOG_KEY(WinStreakDialogKey)                   // a WinStreakParameters
VORL_DIALOG_KEY(WinStreakStartDialogKey)              // a WinStreakParameters
VORL_DIALOG_KEY(WinStreakWinDialogKey)                // a WinStreakWinParameters
VORL_DIALOG_KEY(WinStreakLoseDialogKey)
VORL_DIALOG_KEY(RewardTrackNotInClanDialogKey)
VORL_DIALOG_KEY(RewardTrackRewardsDialogKey)          // a RewardTrackRewardsParameters
VORL_DIALOG_KEY(RewardTrackOceanDialogKey)            // a RewardTrackDialogShowParameters
VORL_DIALOG_KEY(RewardTrackSpaceDialogKey)            // a RewardTrackDialogShowParameters
VORL_DIALOG_KEY(StickerRushDialogKey)                 // a RewardTrackDialogShowParameters
VORL_DIALOG_KEY(StickerRushStartDialogKey)            // a StickerRushStartParameters
VORL_DIALOG_KEY(VorlPassCongratsDialogKey)
VORL_DIALOG_KEY(VorlPassEndDialogKey)
VORL_DIALOG_KEY(RatingRewardsDialogKey)
VORL_DIALOG_KEY(LeagueRewardDialogKey)                // a LeagueRewardParameter
VORL_DIALOG_KEY(ContestRewardsDialogKey)              // a ContestReward in a std::any
VORL_DIALOG_KEY(VorlPassEndIsNearBuyInPastDialogKey)
VORL_DIALOG_KEY(VorlPassEndIsNearLevelsDialogKey)
VORL_DIALOG_KEY(VorlPassEndIsNearNeverBuyDialogKey)
VORL_DIALOG_KEY(VorlPassPromoMultipageDialogKey)
VORL_DIALOG_KEY(VorlPassRewardPromoDialogKey)         // a VorlPassRewardPromoDialogParameters
VORL_DIALOG_KEY(VorlPassFullScreenPromoDialogKey)     // a VpFullScreenOpenParams
VORL_DIALOG_KEY(VorlPassLevelsRewardDialogKey)        // a VorlPassLevelsRewardDialogOpenParameters
VORL_DIALOG_KEY(PetsReceiveDialogKey)                 // a PetReceiveOpenParams
VORL_DIALOG_KEY(PetsVPBonusDialogKey)
VORL_DIALOG_KEY(PetsStorageDialogKey)
VORL_DIALOG_KEY(PetsStorageWelcomeDialogKey)
VORL_DIALOG_KEY(VorlPassPointsRewardDialogKey)        // a VorlPassPointsRewardParameters
VORL_DIALOG_KEY(TasksListDialogKey)                   // the opener's canvas in a std::any, or none
VORL_DIALOG_KEY(DailyTasksListDialogKey)              // a DailyTaskTabPanel
VORL_DIALOG_KEY(AlbumsPromoDialogKey)
VORL_DIALOG_KEY(ClanLeaguePromoDialogKey)
VORL_DIALOG_KEY(MessageStickersPromoDialogKey)

}  // namespace Vorl::UI
