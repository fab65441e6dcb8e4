/*
 * Gives the record mappings declared in the matching header their single point of implementation;
 * a record added there with VORL_RECORD has to be named in this list too.
 */
#include "net/records/RatingRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RatingTopUser, RatingTopsByInterval, RatingTopsByType, RewardTrackLevelData, RatingsConfig,
                 EventContestReward, RatingsRewardByInterval, RatingsRewardByType, RatingsReward, RewardsConfig,
                 RewardTrackEventPopupConfig, RewardTrackEventConfig, RewardTrackConfig, RewardTrackContextStickerRush,
                 WinStreakReward, WinStreakTourInfo, WinStreakConfig)

}  // namespace Vorl::Config
