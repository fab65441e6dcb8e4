#pragma once
// Event-contest records of its answers and events: top entries, country groups and event tasks.
// `PieceItem`, `EventBoxType` and `GeoGroupShort` are declared with the profile records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ProfileConfigRecords.h"
#include "data/config/TaskRecords.h"
#include "data/player/RewardRecords.h"
#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// An entry of the event, helix and country-group tops.
struct EventContestTopUser {
  int32_t place = 0;
  bool inTop = false;
  int32_t points = 0;
  std::shared_ptr<ShortProfile> profile;
};
VORL_RECORD(EventContestTopUser, VORL_FIELD(place), VORL_FIELD(inTop), VORL_FIELD(points), VORL_FIELD(profile))

// A country group of the event contest with its players.
struct GeoGroup : GeoGroupShort {
  std::string countryName;
  std::vector<EventContestTopUser> users;
};
VORL_RECORD_DERIVED(GeoGroup, GeoGroupShort, VORL_FIELD(countryName), VORL_FIELD(users))

// An event task. Only the first seven members travel; the others are kept by the task model.
struct EventDailyTaskData {
  uint32_t taskId = 0;
  bool rewardCollected = false;
  int32_t totalStages = 0;
  int32_t completedStages = 0;
  std::string description;
  std::string targetUi;
  std::shared_ptr<PrizesBasic> prize;
  DailyTaskStatus dailyTaskStatus = DailyTaskStatus::rewardCollected;
  std::shared_ptr<DailyTaskOptions> options;
  std::string title;
  bool enabled = true;
  DailyTaskType type = DailyTaskType::EventContestProgress;
};
VORL_RECORD(EventDailyTaskData, VORL_FIELD_AS(taskId, "id"), VORL_FIELD_AS(rewardCollected, "reward_collected"),
            VORL_FIELD_AS(totalStages, "total_stages"), VORL_FIELD_AS(completedStages, "completed_stages"),
            VORL_FIELD(description), VORL_FIELD_AS(targetUi, "target_ui"), VORL_FIELD(prize))

}  // namespace Vorl::Config
