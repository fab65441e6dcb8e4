#pragma once
// A mini game's free rewards that unlock after a countdown and lock again for a period once
// claimed. Times are the device's clock in Unix seconds: the server's countdown starts from the
// moment the options were applied, a claim's lock is kept on this device until the next load.

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "data/config/MiniGameRecords.h"

namespace Vorl::MiniGames {

class PeriodicalRewardModel {
 public:
  PeriodicalRewardModel(const Config::MiniGamePeriodicalRewardData& data, std::string imageUrl)
      : id(data.id), imageUrl(std::move(imageUrl)), products(data.products), _timeLeft(data.timeLeft), _period(data.period) {}

  int64_t id = 0;
  std::string imageUrl;
  std::vector<ProductBasic> products;

  // When it unlocks: the options' countdown first, then the lock of the last claim; `now` once both ran out.
  int64_t GetLeftTime(int64_t referenceTime, int64_t now) const {
    if (now - referenceTime < _timeLeft) return referenceTime + _timeLeft;
    if (_startTimePoint && now - *_startTimePoint < _period) return *_startTimePoint + _period;
    return now;
  }
  bool IsLocked(int64_t referenceTime, int64_t now) const { return GetLeftTime(referenceTime, now) > now; }
  void UpdateTimePoint(int64_t now) { _startTimePoint = now; }

 private:
  int64_t _timeLeft = 0;
  int64_t _period = 0;
  std::optional<int64_t> _startTimePoint;
};

class PeriodicalRewardsModel {
 public:
  // `referenceTime`: when the options were applied (the device's clock); now when not given.
  explicit PeriodicalRewardsModel(const std::shared_ptr<Config::GameData>& gameData, int64_t referenceTime = std::time(nullptr))
      : _referenceTime(referenceTime) {
    if (!gameData || !gameData->periodicalRewardsInfo) return;
    periodicalRewards.emplace();
    const std::string& pathTemplate = gameData->periodicalRewardsInfo->periodicalRewardsTemplate;
    for (const auto& data : gameData->periodicalRewardsInfo->periodicalRewards)
      periodicalRewards->push_back(FromPeriodicalRewardData(pathTemplate, data));
    UpdateActiveCount(referenceTime);
  }

  // None without reward data.
  std::optional<std::vector<std::shared_ptr<PeriodicalRewardModel>>> periodicalRewards;
  // The image of a reward: "{game_type}" is always "carrom", "{id}" the image (empty for none).
  static std::string GetRewardsImgPath(const std::string& pathTemplate, const std::string& packImgId) {
    return Config::GameData::InsertPathValues(pathTemplate, "", packImgId);
  }
  static std::shared_ptr<PeriodicalRewardModel> FromPeriodicalRewardData(const std::string& pathTemplate,
                                                                         const Config::MiniGamePeriodicalRewardData& rewardInfo) {
    return std::make_shared<PeriodicalRewardModel>(rewardInfo, GetRewardsImgPath(pathTemplate, rewardInfo.imageId));
  }
  const RX::ReadOnlyReactiveProperty<int>& activeRewardsCount() const { return _activeRewardsCount; }
  int64_t referenceTime() const { return _referenceTime; }

  std::shared_ptr<PeriodicalRewardModel> Find(int64_t id) const {
    if (periodicalRewards)
      for (const auto& reward : *periodicalRewards)
        if (reward->id == id) return reward;
    return nullptr;
  }
  // The rewards not locked at `now`.
  int GetActiveRewardsCount(int64_t now) const {
    int active = 0;
    if (periodicalRewards)
      for (const auto& reward : *periodicalRewards) active += !reward->IsLocked(_referenceTime, now);
    return active;
  }
  void UpdateActiveCount(int64_t now) { _activeRewardsCount.SetValue(GetActiveRewardsCount(now)); }
  // A claim at `now`: that reward locks for its period.
  bool UpdatePeriodicalRewardTimeLocal(int64_t id, int64_t now);

 private:
  int64_t _referenceTime = 0;
  RX::ReactiveProperty<int> _activeRewardsCount;
};

}  // namespace Vorl::MiniGames
