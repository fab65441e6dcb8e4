/*
 * Holds the state of one reward track: its levels with their progress, whether a reward waits, and
 * when it ends. The constructor copies the config and starts a timer that disables the track and
 * raises onCompleted. UpdateData takes a server answer and rebuilds the levels and, for sticker
 * rushes, the context. TryUpdateHasReward derives the reward flag from the levels; UpdateData does
 * not run it.
 */
#include "progress/pass/RewardTrackModel.h"

#include <chrono>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordReader.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/backend/ServerTime.h"
#include "net/records/ReportsStoreTrackRecords.h"

namespace Vorl {

// These names are also part of the key from GetPlayerPrefsLevelKey, for example
// rewardTrackLevel_Ocean, so changing one changes the key. A value outside the enum reaches the
// last return.
const char* RewardTrackEventTypeName(RewardTrackEventType type) {
  switch (type) {
    case RewardTrackEventType::Ocean: return "Ocean";
    case RewardTrackEventType::Space: return "Space";
    case RewardTrackEventType::StickerRush: return "StickerRush";
    case RewardTrackEventType::StickerRushRetroStore: return "StickerRushRetroStore";
  }
  return "Unknown";
}

bool IsStickerRush(RewardTrackEventType type) {
  return type == RewardTrackEventType::StickerRush || type == RewardTrackEventType::StickerRushRetroStore;
}

int32_t RewardTrackExtensions::ToDailyTaskTabPanel(RewardTrackEventType type) { return type == RewardTrackEventType::Space ? 4 : 3; }

bool RewardTrackLevel::isHasEffects() const {
  if (!prizes) return false;
  auto& effects = prizes->effects;
  return !effects.roomEnterEffects.empty() || !effects.roomExitEffects.empty() || !effects.moveToCenterEffects.empty() ||
         !effects.playerChooseEffects.empty();
}

bool RewardTrackLevel::isFullProgress() const { return std::fabs(progress - 1.0f) <= 1e-6f; }

RewardTrackModel::RewardTrackModel(const Config::RewardTrackEventConfig& config, RewardTrackEventType type)
    : eventType(type),
      isEnabled(config.isEnabled),
      finishTimestamp(config.finishTimestamp),
      targetProductId(config.targetProductId),
      hasReward(config.hasReward),
      eventPopup(config.eventPopup) {
  // Started in the body, once the fields that EndTimer reads are set.
  _endTimer = Merovint::Utils::CoroutinesHost::StartCoroutine(EndTimer());
}

RewardTrackModel::~RewardTrackModel() { Merovint::Utils::CoroutinesHost::StopCoroutine(_endTimer); }

engine::Routine RewardTrackModel::EndTimer() {
  // The wait is computed once. A track that is disabled or past its end waits 0 seconds and still
  // raises onCompleted.
  co_await engine::WaitSeconds(GetLeftTimer());
  isEnabled = false;
  onCompleted.Invoke(eventType);
}

int RewardTrackModel::GetLeftTimer() const {
  if (!isEnabled) return 0;
  // Signed arithmetic lets a past end go negative and be cut to 0: an end at 1000 gives 60 at
  // server time 940 and 0 at 1010.
  const int64_t left = static_cast<int64_t>(finishTimestamp) - static_cast<int64_t>(Network::ServerTime::time());
  return left > 0 ? static_cast<int>(std::min<int64_t>(left, INT32_MAX)) : 0;
}

int64_t RewardTrackModel::GetFinishTime() const {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Puts the end on the device's clock: with 60 seconds left and a device time of 945 the result
  // is 1005, even if the server's clock reads 940.
  return now + GetLeftTimer();
}

std::string RewardTrackModel::GetPlayerPrefsLevelKey() const {
  return std::string("rewardTrackLevel_") + RewardTrackEventTypeName(eventType);
}

void RewardTrackModel::LogInvalidContext(const char* requested) const {
  Logg::LogError(std::string("Invalid context type requested: ") + requested + " for event type: " + RewardTrackEventTypeName(eventType));
}

// The pointer goes into the levels vector, so the next SetupLevels invalidates it; null means no
// such level.
RewardTrackLevel* RewardTrackModel::FindLevel(int32_t levelId) {
  for (auto& level : levels)
    if (level.level == levelId) return &level;
  return nullptr;
}

void RewardTrackModel::TryUpdateHasReward() {
  if (levels.empty()) return;
  hasReward = false;
  for (const auto& level : levels)
    if (level.status == Config::RewardTrackRewardStatus::available) hasReward = true;
}

// sum holds the points of the levels before this one, as currentPoints is a total over the whole
// track. With levels 1 to 3 costing 10, 20 and 30, currentLevel 2 and currentPoints 15, level 1 is
// full, level 2 has 15 - 10 = 5 points and progress 0.25, level 3 has progress 0, and maxPoints
// ends at 60.
void RewardTrackModel::SetupLevels(const std::vector<Config::RewardTrackLevelData>& levelsConfig) {
  levels.clear();
  maxPoints = 0;
  int64_t sum = 0;
  for (size_t i = 0; i < levelsConfig.size(); ++i) {
    const auto& entry = levelsConfig[i];
    RewardTrackLevel level;
    maxPoints = static_cast<int32_t>(sum + entry.points);
    level.isFirstLevel = i == 0;
    level.isLastLevel = i + 1 == levelsConfig.size();
    level.isCurrentLevel = entry.level == currentLevel;
    if (entry.level < currentLevel) {
      level.currentPoints = entry.points;
      level.progress = 1;
    } else {
      level.currentPoints = static_cast<int32_t>(currentPoints - sum);
      // A level that needs no points has nothing to fill.
      level.progress = entry.level == currentLevel && entry.points > 0
                           ? static_cast<float>(level.currentPoints) / static_cast<float>(entry.points)
                           : 0.0f;
    }
    level.level = entry.level;
    level.points = entry.points;
    level.prizes = entry.prizes;
    level.status = entry.status;
    levels.push_back(level);
    sum += entry.points;
  }
}

void RewardTrackModel::UpdateData(const Network::RewardTrackGetResponse& answer) {
  currentPoints = answer.currentPoints;
  currentLevel = answer.currentLevel;
  // Reads currentPoints and currentLevel, so both must be set first.
  SetupLevels(answer.levelsConfig);
  SetupContext(answer.context);
}

// The sticker rushes carry their album; other tracks and an answer without one keep the old.
void RewardTrackModel::SetupContext(const Records::RawJson& answerContext) {
  if (!IsStickerRush(eventType) || answerContext.empty()) return;
  // Parsed into a new object, so a bad answer is logged and leaves the old context in place.
  auto context = std::make_shared<Config::RewardTrackContextStickerRush>();
  std::string error;
  if (Records::ReadJsonWith(answerContext.text, VorlRecordOps(static_cast<const Config::RewardTrackContextStickerRush*>(nullptr)),
                            context.get(), error))
    _context = context;
  else
    Logg::LogError("[RewardTrackModel] Bad sticker rush context: " + error);
}

}  // namespace Vorl
