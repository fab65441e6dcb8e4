/*
 * Keeps the truth-or-dare tasks in a DailyTaskContext built from the module config, together with
 * one active task and the hint made for it. Server pushes arrive through two listeners: progress
 * goes to the context, while added tasks go to both the config and the context. Building the list,
 * completing a task and receiving new ones all end in a fresh pick by TrySetTaskBySpinTarget,
 * which hands its choice to SetTask. The backend and the stats are held as plain pointers, so they
 * have to outlive their use here.
 */
#include "games/room_games/ToDDailyTaskService.h"

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/TaskRewardClaim.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRecords.h"

namespace Vorl {

namespace Events = Network::Events;
using Network::BackendConnection;

// The header only forward-declares this type and holds it in a unique_ptr, so the service's
// constructor and destructor are defined below it, where it is complete.
class ToDDailyTaskService::ActiveHint : public ActiveTaskHint<Config::ToDDailyTaskData> {
 public:
  using ActiveTaskHint::ActiveTaskHint;
};

ToDDailyTaskService::ToDDailyTaskService() = default;
ToDDailyTaskService::~ToDDailyTaskService() { Clear(); }

void ToDDailyTaskService::SetupDependencies(BackendConnection* backend, PlayerStats* playerStats, std::function<bool()> isOwnTarget) {
  _backend = backend;
  _playerStats = playerStats;
  _isOwnTarget = std::move(isOwnTarget);
}

void ToDDailyTaskService::Initialize() {
  // Dropping the old listeners first keeps a repeated Initialize from registering the same
  // handlers twice.
  Clear();
  BackendConnection::AddEventsListener<Events::ToDTaskProgress>({this, &ToDDailyTaskService::UpdateTaskData});
  BackendConnection::AddEventsListener<Events::ToDAddQuests>({this, &ToDDailyTaskService::OnQuestsAdded});
  _listening = true;
  BuildContext();
}

void ToDDailyTaskService::Clear() {
  if (_listening) {
    BackendConnection::RemoveListener<Events::ToDTaskProgress>({this, &ToDDailyTaskService::UpdateTaskData});
    BackendConnection::RemoveListener<Events::ToDAddQuests>({this, &ToDDailyTaskService::OnQuestsAdded});
    _listening = false;
  }
  _isNewTasksAvailable = false;
}

void ToDDailyTaskService::BuildContext() {
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  if (!config || !config->tasks) return;
  // The callbacks capture a plain `this`, and the weak token tells them whether the service still
  // exists. As the last member, _life is released before the context on destruction.
  std::weak_ptr<char> life = _life;
  _dailyTaskContext = std::make_unique<DailyTaskContext>(
      config->tasksData(), DailyTaskType::ToD,
      [this, life](const TaskDataPtr& data, std::function<void()> done, std::function<void(const std::string&)> failed) {
        if (!life.expired()) GetTaskReward(data, std::move(done), std::move(failed));
      },
      nullptr);
  // The first status is worked out before the handlers are added, so this call raises nothing
  // through the service's own events.
  _dailyTaskContext->UpdateStatus();
  _dailyTaskContext->onStatusUpdate.Add([this, life] {
    if (!life.expired()) onStatusUpdate.Invoke();
  });
  _dailyTaskContext->onTaskCompleted.Add({this, &ToDDailyTaskService::OnTaskCompleted});
  _dailyTaskContext->onRemovedTask.Add([this, life](uint32_t) {
    if (!life.expired()) onChangedQuestCount.Invoke();
  });
  TrySetTaskBySpinTarget(false);
}

bool ToDDailyTaskService::isActive() const {
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  // A context not built yet does not make the module inactive, which is why TrySetTaskBySpinTarget
  // tests the pointer as well.
  return GameConfig::ModuleEnabled<Config::ToDConfig>() && config && config->tasks &&
         (!_dailyTaskContext || _dailyTaskContext->status() != DailyTaskStatus::tasksCompleted);
}

const Config::IHintInfo* ToDDailyTaskService::hintInfo() const { return _hint.get(); }
std::string ToDDailyTaskService::GetStatisticPlc() const { return _activeTask ? std::to_string(_activeTask->taskId) : ""; }

void ToDDailyTaskService::TrySetTaskBySpinTarget(bool isVotePhase) {
  if (!isActive() || !_dailyTaskContext) return;
  // Only a vote on somebody else's answer prefers the vote task. An unset _isOwnTarget counts as
  // somebody else's.
  const bool preferRegular = !isVotePhase || (_isOwnTarget && _isOwnTarget());
  const DailyTask* first = nullptr;
  const DailyTask* chosen = nullptr;
  for (const auto& task : _dailyTaskContext->dailyTasks()) {
    if (!task || task->status() == DailyTaskStatus::tasksCompleted) continue;
    if (!first) first = task.get();
    // Both sides are booleans: with preferRegular true, task 5 matches and task 22 does not; with
    // it false, only 22 matches.
    if ((task->taskId() != kVoteTaskId) == preferRegular) {
      chosen = task.get();
      break;
    }
  }
  // Without a task of the preferred kind the first unfinished one serves: in a vote with only 5
  // and 7 left, 5 is shown.
  if (!chosen) chosen = first;
  if (!chosen) return;  // every task is done: the active one stays
  const auto* shortData = dynamic_cast<const Config::IDailyTaskShortData*>(chosen->taskData().get());
  SetTask(shortData);
}

// The id is looked up in the config's list, so the active task shares the config's record. Null or
// an unknown id leaves neither task nor hint, and onChangeActiveTask is raised in that case too.
void ToDDailyTaskService::SetTask(const Config::IDailyTaskShortData* task) {
  _activeTask.reset();
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  if (task && config && config->tasks)
    for (const auto& t : *config->tasks)
      if (t && t->taskId == task->GetTaskId()) {
        _activeTask = t;
        break;
      }
  _hint = _activeTask ? std::make_unique<ActiveHint>(_activeTask) : nullptr;
  onChangeActiveTask.Invoke();
}

// Unlike SetTask, this raises no onChangeActiveTask.
void ToDDailyTaskService::ForgetActiveTask() {
  _activeTask.reset();
  _hint.reset();
}

void ToDDailyTaskService::OpenTaskCompleteDialog(uint32_t taskId) {
  if (_activeTask && _activeTask->taskId == taskId) ForgetActiveTask();
}

void ToDDailyTaskService::UpdateTaskData(const Events::ToDTaskProgress& event) {
  if (_dailyTaskContext) _dailyTaskContext->UpdateSingleTaskData(event);
}

void ToDDailyTaskService::OnTaskCompleted(uint32_t taskId) {
  onQuestCompleted.Invoke(std::to_string(taskId));
  onChangedQuestCount.Invoke();
  // The finished task has to go before the pick, because a pick that finds nothing unfinished
  // leaves the active task as it was.
  if (_activeTask && _activeTask->taskId == taskId) ForgetActiveTask();
  TrySetTaskBySpinTarget(false);
}

void ToDDailyTaskService::OnQuestsAdded(const Events::ToDAddQuests& event) {
  std::vector<std::shared_ptr<Config::ToDDailyTaskData>> added;
  added.reserve(event.tasks.size());
  for (const auto& task : event.tasks) added.push_back(std::make_shared<Config::ToDDailyTaskData>(task));
  // Tasks added before the list is built go into the module's list, which the next build reads.
  if (const auto config = GameConfig::ModuleConfig<Config::ToDConfig>()) config->AddTasks(added);
  if (_dailyTaskContext) {
    std::optional<std::vector<std::shared_ptr<Config::ToDDailyTaskData>>> list(added);
    _dailyTaskContext->AddDailyTasksData(Config::TasksDataOf(list));
  }
  _isNewTasksAvailable = true;
  TrySetTaskBySpinTarget(false);
  onChangedQuestCount.Invoke();
}

void ToDDailyTaskService::GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete,
                                        std::function<void(const std::string&)> onFailed) {
  const uint32_t taskId = TaskIdOf(taskData.get());
  ClaimTaskReward<Network::ToDGetTaskRewardRequest, Network::ToDGetTaskRewardResponse>(
      _backend, taskId, _life,
      [this, taskId, taskData] {
        // The captured taskData keeps the prize readable until this callback runs.
        if (auto prize = taskData ? taskData->GetPrize() : nullptr; prize && _playerStats) AddGrantedPrizes(*_playerStats, prize.get());
        if (_dailyTaskContext) _dailyTaskContext->RemoveTask(taskId);
      },
      std::move(onComplete), std::move(onFailed));
  // Sent outside the callbacks, so the tap is logged whatever becomes of the claim.
  Statistic::Send(LogKeys::tasksPopupClick, "reward_button", std::to_string(taskId));
}

}  // namespace Vorl
