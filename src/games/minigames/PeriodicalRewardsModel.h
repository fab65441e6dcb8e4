#pragma once
// A mini game's free rewards that unlock after a countdown. Holds only what the configuration
// asks of it so far: the rewards of the game data and the count of those already unlocked when
// the options were applied; the countdowns and claims come with the periodical-rewards feature.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "data/config/MiniGameRecords.h"

namespace Vorl::MiniGames {

class PeriodicalRewardModel {
 public:
  explicit PeriodicalRewardModel(const Config::MiniGamePeriodicalRewardData& data)
      : id(data.id), products(data.products), _timeLeft(data.timeLeft), _period(data.period) {}

  int64_t id = 0;
  std::vector<ProductBasic> products;
  bool IsLocked() const { return _timeLeft > 0; }

 private:
  // Seconds until it unlocks, counted from the moment the options were applied.
  int64_t _timeLeft = 0;
  // Seconds it stays locked after a claim.
  int64_t _period = 0;
};

class PeriodicalRewardsModel {
 public:
  explicit PeriodicalRewardsModel(const std::shared_ptr<Config::GameData>& gameData) {
    if (!gameData || !gameData->periodicalRewardsInfo) return;
    periodicalRewards.emplace();
    int active = 0;
    for (const auto& data : gameData->periodicalRewardsInfo->periodicalRewards) {
      periodicalRewards->push_back(std::make_shared<PeriodicalRewardModel>(data));
      if (!periodicalRewards->back()->IsLocked()) ++active;
    }
    _activeRewardsCount.SetValue(active);
  }

  // None without reward data.
  std::optional<std::vector<std::shared_ptr<PeriodicalRewardModel>>> periodicalRewards;
  const RX::ReadOnlyReactiveProperty<int>& activeRewardsCount() const { return _activeRewardsCount; }

 private:
  RX::ReactiveProperty<int> _activeRewardsCount;
};

}  // namespace Vorl::MiniGames
