/*
 * Keeps one feature's task list in two layers: all records of its kind, which count towards the
 * medals, and a task object for each enabled record. Both layers share the same record objects, so
 * progress written through a task shows in the medal count. Server updates find a task by id,
 * change its record, rederive its status and then raise events. Replacing or extending the list
 * does not recompute the list's own status; the owner calls UpdateStatus() for that.
 */
#include "data/player/DailyTaskContext.h"

#include <algorithm>

#include "net/records/PassTasksRecords.h"

namespace Vorl {

using Config::IDailyTaskData;
using Config::IDailyTaskShortData;

IDailyTaskShortData* ShortDataOf(const IDailyTaskData* data) {
  // A cross-cast between the record's two halves, null when the progress half is absent. It drops
  // const, so callers given a const record must only read through the result.
  return data ? dynamic_cast<IDailyTaskShortData*>(const_cast<IDailyTaskData*>(data)) : nullptr;
}

// Returns 0 for a null record or one without the progress half.
uint32_t TaskIdOf(const IDailyTaskData* data) {
  const auto* s = ShortDataOf(data);
  return s ? s->GetTaskId() : 0;
}

DailyTaskType TaskTypeOf(const IDailyTaskData* data) {
  const auto* s = ShortDataOf(data);
  return s ? s->GetType() : DailyTaskType{};
}

// ---- DailyTask

std::shared_ptr<DailyTask> DailyTask::Create(TaskDataPtr data, CollectTaskReward collect, ShowTaskDialog showDialog) {
  // The constructor is private, so make_shared cannot reach it; shared ownership is needed for
  // weak_from_this() in CollectReward().
  std::shared_ptr<DailyTask> task(new DailyTask(std::move(data), std::move(collect), std::move(showDialog)));
  // Sets the first status silently, or building a list would open the dialog for tasks that are
  // already finished.
  task->UpdateTaskStatus(false);
  return task;
}

DailyTask::DailyTask(TaskDataPtr data, CollectTaskReward collect, ShowTaskDialog showDialog)
    : _data(std::move(data)), _collect(std::move(collect)), _showDialog(std::move(showDialog)) {}

void DailyTask::UpdateTaskStatus(bool triggerEvent) {
  auto* s = ShortDataOf(_data.get());
  if (!s) return;
  // Stages outrank the collected mark: 2 of 3 is in progress even if marked collected, while 3 of
  // 3 depends on the mark.
  if (s->GetCompletedStages() < s->GetTotalStages()) {
    _data->SetDailyTaskStatus(DailyTaskStatus::inProgress);
  } else if (s->GetRewardCollected()) {
    _data->SetDailyTaskStatus(DailyTaskStatus::rewardCollected);
  } else {
    _data->SetDailyTaskStatus(DailyTaskStatus::tasksCompleted);
    // Asked for on every triggering update that finds the task finished and uncollected, not only
    // on the first.
    if (triggerEvent && _showDialog) _showDialog(s->GetType());
  }
}

void DailyTask::UpdateTaskData(int32_t completedStagesValue) {
  if (auto* s = ShortDataOf(_data.get())) s->SetCompletedStages(completedStagesValue);
  UpdateTaskStatus(true);
}

void DailyTask::UpdateFullTaskData(const IDailyTaskData& data) {
  auto* target = ShortDataOf(_data.get());
  const auto* source = ShortDataOf(&data);
  // Progress needs both halves; the prize and description below are copied regardless.
  if (target && source) {
    target->SetCompletedStages(source->GetCompletedStages());
    target->SetTotalStages(source->GetTotalStages());
    target->SetRewardCollected(source->GetRewardCollected());
  }
  const auto prize = data.GetPrize();
  // Gives this record its own prize object, so replacing one record's prize leaves the other's
  // alone.
  _data->SetPrize(prize ? std::make_shared<PrizesBasic>(*prize) : nullptr);
  _data->SetDescription(data.GetDescription());
  UpdateTaskStatus(true);
}

void DailyTask::CollectReward(std::function<void()> done, std::function<void(const std::string&)> failed) {
  if (!_collect) {
    if (failed) failed("no collect");
    return;
  }
  // The owner may answer after the list dropped this task: its completion then changes nothing.
  std::weak_ptr<DailyTask> weak = weak_from_this();
  _collect(
      _data,
      [weak, done = std::move(done)] {
        // `done` goes first so that a collected mark it sets is seen by the status update; without
        // the mark a finished task would ask for its dialog again.
        if (done) done();
        if (auto self = weak.lock()) self->UpdateTaskStatus(true);
      },
      [failed = std::move(failed)](const std::string& error) {
        if (failed) failed(error);
      });
}

// ---- DailyTaskContext

DailyTaskContext::DailyTaskContext(const TaskDataList& records, DailyTaskType type, CollectTaskReward collect,
                                   ShowTaskDialog showDialog)
    : _type(type), _onShowDialog(std::move(showDialog)), _onCollectReward(std::move(collect)) {
  UpdateDailyTasksData(records);
}

// The flag concerns the reward for the whole list and shows in the status only once every record
// is collected.
void DailyTaskContext::SetRewardCollected(bool value) {
  _rewardCollected = value;
  UpdateStatus();
}

// Counts over all records, including disabled ones and those whose task was removed after
// collecting.
int DailyTaskContext::medals() const {
  return static_cast<int>(std::count_if(_dailyTasksData.begin(), _dailyTasksData.end(), [](const TaskDataPtr& d) {
    const auto* s = ShortDataOf(d.get());
    return s && s->GetRewardCollected();
  }));
}

// Counts only shown tasks that wait for their reward; collected ones are not included.
int DailyTaskContext::completedCount() const {
  return static_cast<int>(std::count_if(_dailyTasks.begin(), _dailyTasks.end(), [](const auto& t) {
    return t->status() == DailyTaskStatus::tasksCompleted;
  }));
}

bool DailyTaskContext::isHaveUndoneQuests() const {
  return std::any_of(_dailyTasks.begin(), _dailyTasks.end(), [](const auto& t) {
    const auto* s = ShortDataOf(t->taskData().get());
    return s && !s->GetRewardCollected();
  });
}

std::shared_ptr<DailyTask> DailyTaskContext::FindTask(uint32_t taskId) const {
  for (const auto& t : _dailyTasks)
    if (t->taskId() == taskId) return t;
  return nullptr;
}

void DailyTaskContext::AppendOwn(const std::vector<TaskDataPtr>& records) {
  for (const auto& record : records) {
    const auto* s = ShortDataOf(record.get());
    // Lists may mix kinds; records of other kinds are skipped.
    if (!s || s->GetType() != _type) continue;
    _dailyTasksData.push_back(record);
    // A disabled record still raises totalMedals() but gets no task.
    if (s->GetEnabled()) _dailyTasks.push_back(DailyTask::Create(record, _onCollectReward, _onShowDialog));
  }
}

void DailyTaskContext::UpdateDailyTasksData(const TaskDataList& records) {
  _dailyTasks.clear();
  _dailyTasksData.clear();
  // Set even when no list was given, so later additions append instead of replacing.
  _hasRecordList = true;
  if (records) AppendOwn(*records);
}

void DailyTaskContext::AddDailyTasksData(const TaskDataList& records) {
  if (!_hasRecordList) {
    UpdateDailyTasksData(records);
    return;
  }
  if (records) AppendOwn(*records);
}

void DailyTaskContext::RemoveTasks(const TaskDataList& records) {
  if (!records || !_hasRecordList) return;
  for (const auto& record : *records) {
    const uint32_t id = TaskIdOf(record.get());
    // Erases the first match per listed id, which lowers totalMedals(); shown tasks are not
    // touched.
    auto it = std::find_if(_dailyTasksData.begin(), _dailyTasksData.end(),
                           [id](const TaskDataPtr& d) { return TaskIdOf(d.get()) == id; });
    if (it != _dailyTasksData.end()) _dailyTasksData.erase(it);
  }
}

void DailyTaskContext::UpdateSingleTaskData(const IDailyTaskProgress& data) {
  auto task = FindTask(data.taskId);
  if (!task) return;
  task->UpdateTaskData(data.completedStages);
  // Raised after the record has changed, so listeners read the new progress.
  onProgressUpdate.Invoke(data.taskId);
  // The local pointer keeps the task alive even if a listener has just removed it from the list.
  if (task->status() == DailyTaskStatus::tasksCompleted) onTaskCompleted.Invoke(data.taskId);
}

void DailyTaskContext::UpdateSingleFullTaskData(const IDailyTaskData& data) {
  const uint32_t id = TaskIdOf(&data);
  if (auto task = FindTask(id)) task->UpdateFullTaskData(data);
  // Raised even when no shown task has this id.
  onSingleFullTaskDataUpdate.Invoke(id);
}

void DailyTaskContext::RemoveTask(uint32_t dailyTaskId) {
  auto it = std::find_if(_dailyTasks.begin(), _dailyTasks.end(), [dailyTaskId](const auto& t) { return t->taskId() == dailyTaskId; });
  // An id that is not shown changes nothing: owners only remove a task they just collected.
  if (it == _dailyTasks.end()) return;
  // The record stays in the data list, so this mark is what earns the medal: with 3 records, the
  // first removal gives 1 of 3.
  if (auto* s = ShortDataOf((*it)->taskData().get())) s->SetRewardCollected(true);
  _dailyTasks.erase(it);
  UpdateStatus();
  // Comes last, when the task is gone and the status is settled.
  onRemovedTask.Invoke(dailyTaskId);
}

void DailyTaskContext::UpdateStatus() {
  // An empty list has 0 of 0 medals and so counts as completed.
  if (medals() == totalMedals())
    _status = _rewardCollected ? DailyTaskStatus::rewardCollected : DailyTaskStatus::tasksCompleted;
  else
    _status = DailyTaskStatus::inProgress;
  // Raised on every call, even when the status stays the same.
  onStatusUpdate.Invoke();
}

}  // namespace Vorl
