#pragma once
// The shared shape of task records (daily quests, multi-quests, masters' quests and others), the
// task kinds and the short status of the daily quests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/RewardRecords.h"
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

// What every task list reads of a task.
class IDailyTaskData {
 public:
  virtual ~IDailyTaskData() = default;
  virtual std::string GetTitle() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual void SetDescription(const std::string& value) = 0;
  virtual std::string GetTargetUi() const = 0;
  virtual std::shared_ptr<PrizesBasic> GetPrize() const = 0;
  virtual void SetPrize(std::shared_ptr<PrizesBasic> value) = 0;
  virtual std::shared_ptr<DailyTaskOptions> GetOptions() const = 0;
  virtual DailyTaskStatus GetDailyTaskStatus() const = 0;
  virtual void SetDailyTaskStatus(DailyTaskStatus value) = 0;
};

// The progress part of a task.
class IDailyTaskShortData {
 public:
  virtual ~IDailyTaskShortData() = default;
  virtual uint32_t GetTaskId() const = 0;
  virtual bool GetRewardCollected() const = 0;
  virtual void SetRewardCollected(bool value) = 0;
  virtual bool GetEnabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual int32_t GetTotalStages() const = 0;
  virtual void SetTotalStages(int32_t value) = 0;
  virtual int32_t GetCompletedStages() const = 0;
  virtual void SetCompletedStages(int32_t value) = 0;
  virtual DailyTaskType GetType() const = 0;
};

// Hints attached to a task or a story quest.
class IHintInfo {
 public:
  virtual ~IHintInfo() = default;
  virtual const std::vector<std::string>& GetHints() const = 0;
  virtual std::shared_ptr<FulfillConditions> GetFulfillConditions() const = 0;
};

// A task record seen through both task interfaces; reads and writes go to the shared record.
template <class T>
class DailyTaskView final : public IDailyTaskData, public IDailyTaskShortData {
 public:
  explicit DailyTaskView(std::shared_ptr<T> task) : _task(std::move(task)) {}
  const std::shared_ptr<T>& task() const { return _task; }

  std::string GetTitle() const override { return _task->title; }
  std::string GetDescription() const override { return _task->description; }
  void SetDescription(const std::string& value) override { _task->description = value; }
  std::string GetTargetUi() const override { return _task->targetUi; }
  std::shared_ptr<PrizesBasic> GetPrize() const override { return _task->prize; }
  void SetPrize(std::shared_ptr<PrizesBasic> value) override { _task->prize = std::move(value); }
  std::shared_ptr<DailyTaskOptions> GetOptions() const override { return _task->options; }
  DailyTaskStatus GetDailyTaskStatus() const override { return _task->dailyTaskStatus; }
  void SetDailyTaskStatus(DailyTaskStatus value) override { _task->dailyTaskStatus = value; }
  uint32_t GetTaskId() const override { return _task->taskId; }
  bool GetRewardCollected() const override { return _task->rewardCollected; }
  void SetRewardCollected(bool value) override { _task->rewardCollected = value; }
  bool GetEnabled() const override { return _task->enabled; }
  void SetEnabled(bool value) override { _task->enabled = value; }
  int32_t GetTotalStages() const override { return _task->totalStages; }
  void SetTotalStages(int32_t value) override { _task->totalStages = value; }
  int32_t GetCompletedStages() const override { return _task->completedStages; }
  void SetCompletedStages(int32_t value) override { _task->completedStages = value; }
  DailyTaskType GetType() const override {
    if constexpr (requires(const T& t) { t.type(); }) return _task->type();
    else return _task->type;
  }

 private:
  std::shared_ptr<T> _task;
};

// A task list as generic task data, in order; none for an absent list.
template <class T>
std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> TasksDataOf(
    const std::optional<std::vector<std::shared_ptr<T>>>& tasks) {
  if (!tasks) return std::nullopt;
  std::vector<std::shared_ptr<IDailyTaskData>> list;
  list.reserve(tasks->size());
  for (const auto& task : *tasks)
    if (task) list.push_back(std::make_shared<DailyTaskView<T>>(task));
  return list;
}

// Appends `newTasks` in order, creating the list when it is absent.
template <class T>
void AppendTasks(std::optional<std::vector<std::shared_ptr<T>>>& tasks, const std::vector<std::shared_ptr<T>>& newTasks) {
  if (!tasks) tasks.emplace();
  tasks->insert(tasks->end(), newTasks.begin(), newTasks.end());
}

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

// A daily quest.
struct DailyTaskData : DailyTaskDataShort {
  std::string title;
  std::string description;
  std::string targetUi;
  std::shared_ptr<PrizesBasic> prize;
  std::shared_ptr<DailyTaskOptions> options;
  // Kept by the task model; never on the wire.
  DailyTaskStatus dailyTaskStatus = DailyTaskStatus::rewardCollected;
};
VORL_RECORD_DERIVED(DailyTaskData, DailyTaskDataShort, VORL_FIELD(title), VORL_FIELD(description),
                    VORL_FIELD_AS(targetUi, "target_ui"), VORL_FIELD(prize), VORL_FIELD(options))

// Which task list's dialog shows without being asked.
struct DailyTasksForceShowDialogConfig {
  DailyTaskType type{};
};
VORL_RECORD(DailyTasksForceShowDialogConfig, VORL_FIELD(type))

// Module "daily_quests". Its "tasks_data" holds full quests, so the short list stays empty.
struct DailyTaskConfig : DailyTaskConfigShort {
  std::optional<std::vector<std::shared_ptr<DailyTaskData>>> tasks;
  std::shared_ptr<PrizesBasic> superPrize;
  std::shared_ptr<PrizesBasic> eventSuperPrize;
  bool isEventContestQuestEnabled = false;
  bool isRegularQuestEnabled = false;
  std::shared_ptr<DailyTasksForceShowDialogConfig> tasksForceShowDialogConfig;

  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(tasks); }
};
VORL_RECORD(DailyTaskConfig, VORL_FIELD_AS(finishTime, "finish_time"), VORL_FIELD_AS(rewardCollected, "reward_collected"),
            VORL_FIELD_AS(rewardEventCollected, "reward_event_collected"),
            VORL_FIELD_AS(availableDailyTasks, "available_daily_tasks"), VORL_FIELD_AS(tasks, "tasks_data"),
            VORL_FIELD_AS(superPrize, "super_prize"), VORL_FIELD_AS(eventSuperPrize, "event_super_prize"),
            VORL_FIELD_AS(isEventContestQuestEnabled, "is_event_contest_quest_enabled"),
            VORL_FIELD_AS(isRegularQuestEnabled, "is_regular_quest_enabled"), VORL_FIELD(tasksForceShowDialogConfig))

struct MultiQuestsGroupInfo {
  DailyTaskType type{};
  std::shared_ptr<PrizesBasic> superPrize;
  std::string title;
  std::string description;
  std::string color;
};
VORL_RECORD(MultiQuestsGroupInfo, VORL_FIELD(type), VORL_FIELD(superPrize), VORL_FIELD(title), VORL_FIELD(description),
            VORL_FIELD(color))

// Module "multi_quests"; also the quests of a reward track.
struct MultiQuestsConfig {
  std::optional<std::vector<std::shared_ptr<MultiDailyTaskData>>> quests;
  std::vector<MultiQuestsGroupInfo> questGroups;
  // The quests renew daily.
  bool isDailyQuests = false;

  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(quests); }
  void AddTasks(const std::vector<std::shared_ptr<MultiDailyTaskData>>& tasks) { AppendTasks(quests, tasks); }
};
VORL_RECORD(MultiQuestsConfig, VORL_FIELD(quests), VORL_FIELD(questGroups), VORL_FIELD(isDailyQuests))

}  // namespace Vorl::Config
