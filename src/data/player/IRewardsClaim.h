#pragma once
// What a reward dialog asks of the rewards feature above it: the request that tells the server a
// reward was taken, then the local effects of taking it. The rewards controller answers it; the
// composition root hands it to the dialogs.

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/NotificationsRecords.h"

namespace Vorl {
namespace Config {
struct AchievementMedal;
}

class IRewardsClaim {
 public:
  virtual ~IRewardsClaim() = default;
  // Fails `state` with the server's error; the reward is then not taken.
  virtual engine::Routine GetRewardRequest(Merovint::Utils::ProgressStatePtr state, RewardsType rewardsType) = 0;
  virtual void CollectReward(RewardsType type) = 0;
  // A won rating medal into the medals' records, the medals feature told.
  virtual void CollectMedal(const Config::AchievementMedal& medal) = 0;
};

}  // namespace Vorl
