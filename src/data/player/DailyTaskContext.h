#pragma once
// The task list of every task feature: the records of one task kind, the enabled ones shown as
// tasks, the list's status and its change events. The list's owner feeds it the server's
// progress and collects rewards through the callback it hands over.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/TaskRecords.h"

namespace Vorl {

class Profile;
struct IDailyTaskProgress;

using Config::DailyTaskStatus;
using Config::DailyTaskType;
using TaskDataPtr = std::shared_ptr<Config::IDailyTaskData>;
using TaskDataList = std::optional<std::vector<TaskDataPtr>>;
// The owner's reward request for a task: the record and the action to run once it succeeded.
// The owner's collect: it answers once, `done` when the prize is granted, `failed` otherwise.
using CollectTaskReward =
    std::function<void(const TaskDataPtr&, std::function<void()> done, std::function<void(const std::string&)> failed)>;
using ShowTaskDialog = std::function<void(DailyTaskType)>;

// The progress half of a task record (every record carries both halves).
Config::IDailyTaskShortData* ShortDataOf(const Config::IDailyTaskData* data);
uint32_t TaskIdOf(const Config::IDailyTaskData* data);
DailyTaskType TaskTypeOf(const Config::IDailyTaskData* data);

class IDailyTask {
 public:
  virtual ~IDailyTask() = default;
  virtual const TaskDataPtr& taskData() const = 0;
  // Asks the owner for the prize; `done` or `failed` (either may be empty) tells how it went.
  virtual void CollectReward(std::function<void()> done, std::function<void(const std::string&)> failed) = 0;
  void CollectReward() { CollectReward(nullptr, nullptr); }
  virtual void UpdateTaskData(int32_t completedStagesValue) = 0;
  virtual void UpdateFullTaskData(const Config::IDailyTaskData& dailyTaskData) = 0;
};

// One shown task: the record it wraps (shared with the configuration) and the owner's callbacks.
class DailyTask : public IDailyTask, public std::enable_shared_from_this<DailyTask> {
 public:
  static std::shared_ptr<DailyTask> Create(TaskDataPtr data, CollectTaskReward collect, ShowTaskDialog showDialog);

  const TaskDataPtr& taskData() const override { return _data; }
  uint32_t taskId() const { return TaskIdOf(_data.get()); }
  DailyTaskStatus status() const { return _data->GetDailyTaskStatus(); }
  using IDailyTask::CollectReward;
  void CollectReward(std::function<void()> done, std::function<void(const std::string&)> failed) override;
  void UpdateTaskData(int32_t completedStagesValue) override;
  void UpdateFullTaskData(const Config::IDailyTaskData& dailyTaskData) override;
  void UpdateTaskStatus(bool triggerEvent = true);

 private:
  DailyTask(TaskDataPtr data, CollectTaskReward collect, ShowTaskDialog showDialog);
  TaskDataPtr _data;
  CollectTaskReward _collect;
  ShowTaskDialog _showDialog;
};

class DailyTaskContext {
 public:
  // Expires when the context goes, so a panel that outlives it knows not to unsubscribe from it.
  std::weak_ptr<const bool> lifetime() const { return _alive; }

  Utils::Event<> onStatusUpdate;
  Utils::Event<uint32_t> onProgressUpdate;
  Utils::Event<uint32_t> onSingleFullTaskDataUpdate;
  Utils::Event<uint32_t> onRemovedTask;
  Utils::Event<uint32_t> onTaskCompleted;

  // The status stays `rewardCollected` until the owner computes it.
  DailyTaskContext(const TaskDataList& records, DailyTaskType type, CollectTaskReward collect, ShowTaskDialog showDialog);

  DailyTaskStatus status() const { return _status; }
  const std::vector<std::shared_ptr<DailyTask>>& dailyTasks() const { return _dailyTasks; }
  const std::vector<TaskDataPtr>& dailyTasksData() const { return _dailyTasksData; }
  bool rewardCollected() const { return _rewardCollected; }
  void SetRewardCollected(bool value);
  DailyTaskType dailyTaskType() const { return _type; }
  int medals() const;
  int totalMedals() const { return static_cast<int>(_dailyTasksData.size()); }
  int completedCount() const;
  bool isHaveUndoneQuests() const;
  std::shared_ptr<DailyTask> FindTask(uint32_t taskId) const;

  void UpdateDailyTasksData(const TaskDataList& records);
  void AddDailyTasksData(const TaskDataList& records);
  void RemoveTasks(const TaskDataList& records);
  void UpdateSingleTaskData(const IDailyTaskProgress& data);
  void UpdateSingleFullTaskData(const Config::IDailyTaskData& data);
  void RemoveTask(uint32_t dailyTaskId);
  void UpdateStatus();

 private:
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
  void AppendOwn(const std::vector<TaskDataPtr>& records);
  DailyTaskType _type;
  DailyTaskStatus _status = DailyTaskStatus::rewardCollected;
  std::vector<std::shared_ptr<DailyTask>> _dailyTasks;
  std::vector<TaskDataPtr> _dailyTasksData;
  bool _hasRecordList = false;
  ShowTaskDialog _onShowDialog;
  CollectTaskReward _onCollectReward;
  bool _rewardCollected = false;
};

// How the task-list dialog reaches the owner of a daily-style list.
class IDailyTaskController {
 public:
  virtual ~IDailyTaskController() = default;
  std::function<void()> onActiveTasksUpdate;
  std::function<void()> onReinitialize;
  virtual DailyTaskContext* GetDailyTaskContext(DailyTaskType type) const = 0;
  virtual void CollectDailyTaskSuperReward(std::function<void()> onComplete, DailyTaskType type) = 0;
  virtual bool isX2Active() const = 0;
  virtual Profile* GetProfile() const = 0;
};

}  // namespace Vorl
