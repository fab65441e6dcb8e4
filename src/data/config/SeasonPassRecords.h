/*
 * Each level points to two rewards of the same shape, one per track, and each reward carries its
 * own status, so the tracks are collected independently.
 */
#pragma once
// The levels of the season pass (`VorlPass`) with their free and premium rewards.

#include <cstdint>
#include <memory>

#include "data/player/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class VorlPassRewardStatus { locked = 0, available = 1, received = 2 };
VORL_ENUM_NAMES(VorlPassRewardStatus, locked, available, received)

struct VorlPassLevelReward {
  // Locked until the data says otherwise, so a reward without a status is not offered.
  VorlPassRewardStatus status = VorlPassRewardStatus::locked;
  std::shared_ptr<PrizesBasic> prizes;
  bool isCustomGift = false;
};
VORL_RECORD(VorlPassLevelReward, VORL_FIELD(status), VORL_FIELD(prizes), VORL_FIELD(isCustomGift))

struct VorlPassLevel {
  int32_t levelId = 0;
  // Either track may be null on a level; check before use.
  std::shared_ptr<VorlPassLevelReward> freeReward;
  std::shared_ptr<VorlPassLevelReward> premiumReward;
};
VORL_RECORD(VorlPassLevel, VORL_FIELD(levelId), VORL_FIELD(freeReward), VORL_FIELD(premiumReward))

}  // namespace Vorl::Config
