#pragma once
// The shared shape of task records (daily quests, multi-quests, masters' quests and others), the
// task kinds and the short status of the daily quests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// The kind of a task or task list; there is no 0 and no 8.
enum class DailyTaskType {
  Regular = 1,
  EventContest = 2,
  EventContestProgress = 3,
  VoiceGame = 4,
  SaveTheGirl = 5,
  MiniGames = 6,
  SaveTheGirlHidden = 7,
  ToD = 9,
  Masters = 10,
  MultiBottleRoom = 11,
  MultiToDRoom = 12,
  RewardTrackOcean = 13,
  RewardTrackSpace = 14,
};
VORL_ENUM_NAMES(DailyTaskType, Regular, EventContest, EventContestProgress, VoiceGame, SaveTheGirl, MiniGames,
                SaveTheGirlHidden, ToD, Masters, MultiBottleRoom, MultiToDRoom, RewardTrackOcean, RewardTrackSpace)

// Run-time status of a task list; never on the wire.
enum class DailyTaskStatus { rewardCollected = 0, tasksCompleted = 1, inProgress = 2 };
VORL_ENUM_NAMES(DailyTaskStatus, rewardCollected, tasksCompleted, inProgress)

// What completes a task.
struct FulfillConditions {
  // Gifts offered by the quest's short gift shop.
  std::vector<uint32_t> gifts;
  int32_t targetGiftId = 0;
  std::string giftCategory;
  bool isNoCheckingMoney = false;
};
VORL_RECORD(FulfillConditions, VORL_FIELD(gifts), VORL_FIELD(targetGiftId), VORL_FIELD(giftCategory),
            VORL_FIELD(isNoCheckingMoney))

struct DailyTaskCollection {
  int32_t id = 0;
  std::string type;
};
VORL_RECORD(DailyTaskCollection, VORL_FIELD(id), VORL_FIELD(type))

struct DailyTaskOptions {
  std::string buttonText;
  std::vector<int32_t> giftsId;
  std::shared_ptr<DailyTaskCollection> collection;
};
VORL_RECORD(DailyTaskOptions, VORL_FIELD_AS(buttonText, "button_text"), VORL_FIELD_AS(giftsId, "gifts_id"),
            VORL_FIELD(collection))

// The base of the task records with hints; each kind gives its `type`.
struct ADailyTaskWithHintData {
  virtual ~ADailyTaskWithHintData() = default;
  virtual DailyTaskType type() const = 0;

  uint32_t taskId = 0;
  bool enabled = false;
  bool rewardCollected = false;
  int32_t totalStages = 0;
  int32_t completedStages = 0;
  std::string description;
  // The screen or element the task leads to.
  std::string targetUi;
  std::shared_ptr<PrizesBasic> prize;
  std::string title;
  // The hint kinds attached to the task.
  std::vector<std::string> hints;
  std::shared_ptr<FulfillConditions> fulfillConditions;
  std::shared_ptr<DailyTaskOptions> options;
  // Kept by the task model; never on the wire.
  DailyTaskStatus dailyTaskStatus = DailyTaskStatus::rewardCollected;
};
VORL_RECORD(ADailyTaskWithHintData, VORL_FIELD_AS(taskId, "id"), VORL_FIELD(enabled),
            VORL_FIELD_AS(rewardCollected, "reward_collected"), VORL_FIELD_AS(totalStages, "total_stages"),
            VORL_FIELD_AS(completedStages, "completed_stages"), VORL_FIELD(description),
            VORL_FIELD_AS(targetUi, "target_ui"), VORL_FIELD(prize), VORL_FIELD(title), VORL_FIELD(hints),
            VORL_FIELD(fulfillConditions), VORL_FIELD(options))

// A multi-quest task; unlike the other kinds its type travels.
struct MultiDailyTaskData : ADailyTaskWithHintData {
  DailyTaskType taskType = DailyTaskType::MultiBottleRoom;
  DailyTaskType type() const override { return taskType; }
};
VORL_RECORD_DERIVED(MultiDailyTaskData, ADailyTaskWithHintData, VORL_FIELD_AS(taskType, "type"))

// A task in the short form of the daily-quests status.
struct DailyTaskDataShort {
  uint32_t taskId = 0;
  bool enabled = false;
  bool rewardCollected = false;
  int32_t totalStages = 0;
  int32_t completedStages = 0;
  DailyTaskType type{};
};
VORL_RECORD(DailyTaskDataShort, VORL_FIELD_AS(taskId, "id"), VORL_FIELD(enabled),
            VORL_FIELD_AS(rewardCollected, "reward_collected"), VORL_FIELD_AS(totalStages, "total_stages"),
            VORL_FIELD_AS(completedStages, "completed_stages"), VORL_FIELD(type))

// The status of the daily quests.
struct DailyTaskConfigShort {
  std::vector<DailyTaskDataShort> tasksShorts;
  // Server timestamp.
  uint64_t finishTime = 0;
  bool rewardCollected = false;
  bool rewardEventCollected = false;
  int32_t availableDailyTasks = 0;
};
VORL_RECORD(DailyTaskConfigShort, VORL_FIELD_AS(tasksShorts, "tasks_data"), VORL_FIELD_AS(finishTime, "finish_time"),
            VORL_FIELD_AS(rewardCollected, "reward_collected"),
            VORL_FIELD_AS(rewardEventCollected, "reward_event_collected"),
            VORL_FIELD_AS(availableDailyTasks, "available_daily_tasks"))

}  // namespace Vorl::Config
