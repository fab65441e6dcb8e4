/*
 * Keeps one quest group's tasks in a DailyTaskContext and tracks which quest is active. The
 * context's events arrive at the private handlers, which adjust the active quest and raise this
 * service's own events. The active quest is looked up by id in the config, which is fetched anew
 * through a function each time, and the hint is rebuilt along with it. The subscriptions are made
 * in the constructor only if the config has tasks, and Clear takes them back.
 */
#include "progress/pass/MultiQuestContextService.h"

namespace Vorl {

// Defined here because the header only declares it. The destructor of the service must stay in
// this file too, as destroying the unique_ptr needs the full type.
class MultiQuestContextService::ActiveHint : public ActiveTaskHint<Config::MultiDailyTaskData> {
 public:
  using ActiveTaskHint::ActiveTaskHint;
};

// Members are initialized in the order they are declared, so _context reads group.type before
// group is moved into _questsGroupInfo; keep that order in the header. No active quest is chosen
// here.
MultiQuestContextService::MultiQuestContextService(const TaskDataList& records, Config::MultiQuestsGroupInfo group,
                                                   CollectTaskReward collect, ShowTaskDialog showDialog,
                                                   ConfigFunction getConfig)
    : _context(std::make_unique<DailyTaskContext>(records, group.type, std::move(collect), std::move(showDialog))),
      _questsGroupInfo(std::move(group)),
      _getConfig(std::move(getConfig)) {
  if (!tasksData()) return;
  // A group without a super prize counts as having its reward collected. This is set before
  // UpdateStatus, and both run before the subscriptions, so this first update raises no event
  // here.
  _context->SetRewardCollected(!_questsGroupInfo.superPrize);
  _context->UpdateStatus();
  _context->onStatusUpdate.Add({this, &MultiQuestContextService::OnStatusUpdate});
  _context->onTaskCompleted.Add({this, &MultiQuestContextService::OnTaskCompleted});
  _context->onProgressUpdate.Add({this, &MultiQuestContextService::OnProgressUpdate});
  _context->onRemovedTask.Add({this, &MultiQuestContextService::OnRemovedTask});
  _subscribed = true;
}

MultiQuestContextService::~MultiQuestContextService() { Clear(); }

const Config::IHintInfo* MultiQuestContextService::hintInfo() const { return _hint.get(); }

std::string MultiQuestContextService::GetStatisticPlc() const {
  return _activeTask ? std::to_string(_activeTask->taskId) : std::string();
}

bool MultiQuestContextService::isActive() const {
  // Only tasksCompleted makes the group inactive; any other status counts as active.
  return !_context || _context->status() != DailyTaskStatus::tasksCompleted;
}

TaskDataList MultiQuestContextService::tasksData() const {
  auto cfg = config();
  return cfg ? cfg->tasksData() : std::nullopt;
}

void MultiQuestContextService::AddDailyTasksData(const TaskDataList& records) {
  _context->AddDailyTasksData(records);
  // The active quest is chosen before the event, so listeners already see the new one.
  TrySetActiveTask();
  onChangedQuestCount.Invoke();
}

void MultiQuestContextService::RemoveTasks(const TaskDataList& records) {
  if (!records) return;
  std::vector<TaskDataPtr> own;
  // The records may mix several groups; only those of this group's type are passed on.
  for (const auto& r : *records)
    if (TaskTypeOf(r.get()) == _questsGroupInfo.type) own.push_back(r);
  _context->RemoveTasks(own);
}

void MultiQuestContextService::TrySetActiveTask() {
  for (const auto& task : _context->dailyTasks()) {
    // The first task not completed wins: with completed, in progress, in progress, the second is
    // chosen. If all are completed, the active quest stays as it was.
    if (task->status() == DailyTaskStatus::tasksCompleted) continue;
    SetActiveTask(task->taskId());
    return;
  }
}

void MultiQuestContextService::SetActiveTask(uint32_t taskId) {
  // An id the config does not contain leaves no active quest and no hint, and the event is still
  // raised.
  _activeTask.reset();
  if (auto cfg = config(); cfg && cfg->quests)
    for (const auto& quest : *cfg->quests)
      if (quest && quest->taskId == taskId) {
        _activeTask = quest;
        break;
      }
  // The old hint is destroyed here, so a pointer from an earlier hintInfo() call is no longer
  // valid.
  _hint = _activeTask ? std::make_unique<ActiveHint>(_activeTask) : nullptr;
  onChangeActiveTask.Invoke();
}

void MultiQuestContextService::TryCleanActiveTask(uint32_t taskId) {
  if (!_activeTask || _activeTask->taskId != taskId) return;
  _activeTask.reset();
  _hint.reset();
}

void MultiQuestContextService::Clear() {
  // The flag makes a second call harmless, such as an explicit Clear followed by the destructor.
  if (!_subscribed || !_context) return;
  _subscribed = false;
  _context->onStatusUpdate.Remove({this, &MultiQuestContextService::OnStatusUpdate});
  _context->onTaskCompleted.Remove({this, &MultiQuestContextService::OnTaskCompleted});
  _context->onProgressUpdate.Remove({this, &MultiQuestContextService::OnProgressUpdate});
  _context->onRemovedTask.Remove({this, &MultiQuestContextService::OnRemovedTask});
}

void MultiQuestContextService::OnStatusUpdate() { onStatusUpdate.Invoke(); }

void MultiQuestContextService::OnTaskCompleted(uint32_t taskId) {
  // The finished quest is dropped first, so none stays active when no open task is left. If 7 ends
  // and 8 is the first open one, listeners of "7" already find 8 active.
  TryCleanActiveTask(taskId);
  TrySetActiveTask();
  onQuestCompleted.Invoke(std::to_string(taskId));
  onChangedQuestCount.Invoke();
}

void MultiQuestContextService::OnProgressUpdate(uint32_t taskId) {
  // Progress on other quests of the group is not reported.
  if (_activeTask && _activeTask->taskId == taskId) onChangeActiveTaskProgress.Invoke();
}

void MultiQuestContextService::OnRemovedTask(uint32_t) { onChangedQuestCount.Invoke(); }

}  // namespace Vorl
