#pragma once
// The super-VIP block of the options and the player's VIP status.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Super-VIP rewards for a range of leagues.
struct RewardsVariant {
  std::shared_ptr<PrizesBasic> rewards;
  int32_t minLeague = 0;
  int32_t maxLeague = 0;
};
VORL_RECORD(RewardsVariant, VORL_FIELD(rewards), VORL_FIELD_AS(minLeague, "min_league"),
            VORL_FIELD_AS(maxLeague, "max_league"))

struct SuperVipConfig {
  // "svip" and "svip_coins" are read.
  std::string experimentType;
  std::shared_ptr<PrizesBasic> rewards;
  std::vector<RewardsVariant> rewardsVariants;
  // A daily reward is due.
  bool reward = false;
  std::string helpUrl;
  bool showTrial = false;
  int32_t successPercent = 0;
};
VORL_RECORD(SuperVipConfig, VORL_FIELD_AS(experimentType, "experiment_type"), VORL_FIELD(rewards),
            VORL_FIELD_AS(rewardsVariants, "rewards_variants"), VORL_FIELD(reward), VORL_FIELD_AS(helpUrl, "help_url"),
            VORL_FIELD_AS(showTrial, "show_trial"), VORL_FIELD_AS(successPercent, "success_percent"))

// The player's VIP status.
struct VipSystemConfigShort {
  uint32_t currentLevel = 0;
  uint64_t finishTime = 0;
  uint64_t currentVipPoints = 0;
  uint64_t pointsCurrentLevelGoal = 0;
  bool isShowPromoMsg = false;
};
VORL_RECORD(VipSystemConfigShort, VORL_FIELD(currentLevel), VORL_FIELD(finishTime), VORL_FIELD(currentVipPoints),
            VORL_FIELD(pointsCurrentLevelGoal), VORL_FIELD(isShowPromoMsg))

}  // namespace Vorl::Config
