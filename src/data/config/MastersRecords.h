#pragma once
// Masters' quests for wards and medals with their progress.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ProfileConfigRecords.h"
#include "data/config/TaskRecords.h"
#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct AchievementMedalStage {
  uint32_t stage = 0;
  // Points needed.
  uint32_t pointsGoal = 0;
  std::string stageName;
  std::string stageDescription;
};
VORL_RECORD(AchievementMedalStage, VORL_FIELD(stage), VORL_FIELD(pointsGoal), VORL_FIELD(stageName),
            VORL_FIELD(stageDescription))

// A medal with progress.
struct AchievementMedal : AchievementMedalShort {
  uint32_t currentPoints = 0;
  std::vector<AchievementMedalStage> stages;
};
VORL_RECORD_DERIVED(AchievementMedal, AchievementMedalShort, VORL_FIELD(currentPoints), VORL_FIELD(stages))

// A quest a master gives a ward.
struct MastersDailyTaskData : ADailyTaskWithHintData {
  DailyTaskType type() const override { return DailyTaskType::Masters; }

  std::shared_ptr<ShortProfile> padawanProfile;
  // Server timestamp.
  uint64_t endTime = 0;
  // The task id reported to statistics.
  uint32_t taskIdStat = 0;
  bool isFirstQuest = false;
  bool isWaitingToStart = false;
  bool isNeedShowDialog = false;
};
VORL_RECORD_DERIVED(MastersDailyTaskData, ADailyTaskWithHintData, VORL_FIELD(padawanProfile), VORL_FIELD(endTime),
                    VORL_FIELD(taskIdStat), VORL_FIELD(isFirstQuest), VORL_FIELD(isWaitingToStart),
                    VORL_FIELD(isNeedShowDialog))

}  // namespace Vorl::Config
