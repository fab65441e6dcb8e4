#pragma once
// A reward track: a timed ladder of levels, each needing points and carrying a prize the player
// collects by hand. The model holds one track's levels as the server answers them, derives each
// level's progress for the screens and times the event's end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/RatingRecords.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
struct RewardTrackGetResponse;
}
namespace Records {
struct RawJson;
}

enum class RewardTrackEventType { Ocean = 1, Space = 2, StickerRush = 3, StickerRushRetroStore = 4 };
const char* RewardTrackEventTypeName(RewardTrackEventType type);
bool IsStickerRush(RewardTrackEventType type);
namespace RewardTrackExtensions {
// The task-list tab of a track: Space's own, every other the Ocean one.
int32_t ToDailyTaskTabPanel(RewardTrackEventType type);
}  // namespace RewardTrackExtensions

struct RewardTrackLevel {
  int32_t level = 0;
  int32_t points = 0;
  int32_t currentPoints = 0;
  std::shared_ptr<PrizesBasic> prizes;
  Config::RewardTrackRewardStatus status = Config::RewardTrackRewardStatus::locked;
  bool isLastLevel = false;
  bool isFirstLevel = false;
  bool isCurrentLevel = false;
  float progress = 0;

  bool isHasEffects() const;
  bool isFullProgress() const;
  void SetStatus(Config::RewardTrackRewardStatus value) { status = value; }
};

// The dialog's collect request for a level; it answers with the outcome.
using ReceiveLevelReward = std::function<void(const RewardTrackLevel&, std::function<void(bool)>)>;
using LevelPressed = std::function<void(const RewardTrackLevel&)>;
// A prize's effect pressed: the effect to preview.
using EffectPressed = std::function<void(const EffectItem&)>;

class RewardTrackModel {
 public:
  RewardTrackModel(const Config::RewardTrackEventConfig& config, RewardTrackEventType type);
  ~RewardTrackModel();

  void UpdateData(const Network::RewardTrackGetResponse& answer);
  void SetupLevels(const std::vector<Config::RewardTrackLevelData>& levelsConfig);
  void SetupContext(const Records::RawJson& context);
  void UpdateHasReward(bool value) { hasReward = value; }
  void TryUpdateHasReward();
  int64_t GetFinishTime() const;
  int GetLeftTimer() const;
  std::string GetPlayerPrefsLevelKey() const;
  template <class T>
  std::shared_ptr<T> GetContext() const {
    if (auto typed = std::dynamic_pointer_cast<T>(_context)) return typed;
    LogInvalidContext(typeid(T).name());
    return nullptr;
  }
  RewardTrackLevel* FindLevel(int32_t levelId);

  RewardTrackEventType eventType;
  bool isEnabled = false;
  uint64_t finishTimestamp = 0;
  ProductType targetProductId = ProductType::Unknown;
  bool hasReward = false;
  std::shared_ptr<Config::RewardTrackEventPopupConfig> eventPopup;
  int32_t currentPoints = 0;
  int32_t currentLevel = 0;
  int32_t maxPoints = 0;
  std::vector<RewardTrackLevel> levels;
  Utils::Event<RewardTrackEventType> onCompleted;

 private:
  void LogInvalidContext(const char* requested) const;
  engine::Routine EndTimer();
  std::shared_ptr<RewardTrackContextBase> _context;
  engine::RoutineHandle _endTimer;
};

}  // namespace Vorl
