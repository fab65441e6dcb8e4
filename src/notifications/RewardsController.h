#pragma once
// The rewards the server computed for ended periods (an event competition place, rating places),
// announced in the "rewards" module: one dialog per reward for the account, the request that
// tells the server a reward was taken, and the local effects of taking it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>

#include "core/reactive/ProgressState.h"
#include "data/player/IRewardsClaim.h"
#include "engine/loop/Routine.h"
#include "net/records/NotificationsRecords.h"

namespace Vorl {

class AchievementMedalsController;
class PlayerStats;
namespace Config {
struct AchievementMedal;
}
namespace Network {
class BackendConnection;
}

class RewardsController : public IRewardsClaim {
 public:
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                         AchievementMedalsController* achievementMedalsController) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
    _achievementMedalsController = achievementMedalsController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  AchievementMedalsController* achievementMedalsController() const { return _achievementMedalsController; }
  void Initialize();
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  void CheckEventContestRewards();
  void CheckRatingRewards();
  engine::Routine GetRewardRequest(Merovint::Utils::ProgressStatePtr state, RewardsType rewardsType) override;
  void CollectReward(RewardsType type) override;
  void CollectMedal(const Config::AchievementMedal& medal) override;

  // At most this many rating-reward dialogs are queued by one load.
  static constexpr size_t kMaxRatingRewardDialogs = 3;

 private:
  using RatingRewardKey = std::tuple<int32_t, int32_t, int32_t>;
  std::set<RatingRewardKey> _offeredRatingRewards;
  uint64_t _offeredRatingRewardsOwner = 0;
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  AchievementMedalsController* _achievementMedalsController = nullptr;
};

}  // namespace Vorl
