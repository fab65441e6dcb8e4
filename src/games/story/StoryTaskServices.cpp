// The story's two task services: energy-mode tasks with rewards and hidden quests.
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "data/player/TaskRewardClaim.h"
#include "games/story/DailyTaskHiddenStgService.h"
#include "games/story/DailyTaskStgService.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"

namespace Vorl {

namespace Events = Network::Events;
using Network::BackendConnection;

namespace {

std::shared_ptr<Config::SaveTheGirlConfig> StoryConfig() { return GameConfig::ModuleConfig<Config::SaveTheGirlConfig>(); }

// The configured task of `tasks` with the id of `task`, or none.
template <class T>
std::shared_ptr<T> ConfiguredTask(const std::optional<std::vector<std::shared_ptr<T>>>& tasks, const Config::IDailyTaskShortData* task) {
  if (!task || !tasks) return nullptr;
  // Null entries are skipped and the first matching id wins. Only the id of the passed task is
  // read, so the result is the configured object and not the caller's.
  for (const auto& t : *tasks)
    if (t && t->taskId == task->GetTaskId()) return t;
  return nullptr;
}

bool CompleteDialogLocked() {
  const auto config = StoryConfig();
  // With no story config the dialog counts as unlocked.
  return config && config->isLockCompleteTaskDialog;
}

}  // namespace

// ---- DailyTaskStgService

DailyTaskStgService::DailyTaskStgService() = default;
// The listeners are registered with a raw pointer to this service, so they have to be gone before
// it is.
DailyTaskStgService::~DailyTaskStgService() { Clear(); }

void DailyTaskStgService::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

void DailyTaskStgService::Initialize() {
  // Dropping earlier listeners first keeps a repeated Initialize from handling each event twice.
  Clear();
  BackendConnection::AddEventsListener<Events::SaveTheGirlDailyTaskProgressEvent>({this, &DailyTaskStgService::UpdateTaskData});
  BackendConnection::AddEventsListener<Events::StgAddQuests>({this, &DailyTaskStgService::OnQuestsAdded});
  _listening = true;
  InitDailyTaskContext();
}

void DailyTaskStgService::Clear() {
  // The flag makes a repeated Clear do nothing. The removals below must name the same methods as
  // the registrations in Initialize, or a listener would stay behind.
  if (!_listening) return;
  BackendConnection::RemoveListener<Events::SaveTheGirlDailyTaskProgressEvent>({this, &DailyTaskStgService::UpdateTaskData});
  BackendConnection::RemoveListener<Events::StgAddQuests>({this, &DailyTaskStgService::OnQuestsAdded});
  _listening = false;
}

void DailyTaskStgService::InitDailyTaskContext() {
  const auto config = StoryConfig();
  const auto tasks = config ? config->tasksData() : std::nullopt;
  if (!tasks) return;
  // The claim callback is handed to the context and checks this token before it touches the
  // service, so a call made after the service's end does nothing.
  std::weak_ptr<char> life = _life;
  _dailyTaskContext = std::make_unique<DailyTaskContext>(
      *tasks, Config::DailyTaskType::SaveTheGirl,
      [this, life](const TaskDataPtr& data, std::function<void()> done, std::function<void(const std::string&)> failed) {
        if (!life.expired()) GetTaskReward(data, std::move(done), std::move(failed));
      },
      nullptr);
  // Refreshed before the listeners are attached, so what this first pass raises is not passed on
  // through the service's own events.
  _dailyTaskContext->UpdateStatus();
  _dailyTaskContext->onStatusUpdate.Add([this] { onStatusUpdate.Invoke(); });
  _dailyTaskContext->onTaskCompleted.Add({this, &DailyTaskStgService::OnTaskCompleted});
  _dailyTaskContext->onRemovedTask.Add([this](uint32_t) { onChangedQuestCount.Invoke(); });
  _dailyTaskContext->onProgressUpdate.Add({this, &DailyTaskStgService::OnProgressUpdate});
}

void DailyTaskStgService::SetTask(const Config::IDailyTaskShortData* dailyTaskShortData) {
  const auto config = StoryConfig();
  // Null, an unknown id and an absent config all leave no active task. The hint is rebuilt from
  // the result before the event goes out, so listeners already read the new hint. The event is
  // raised even when the task has not changed.
  _activeTask = config ? ConfiguredTask(config->tasks, dailyTaskShortData) : nullptr;
  _hint = _activeTask ? std::make_unique<ActiveTaskHint<Config::SaveTheGirlDailyTaskData>>(_activeTask) : nullptr;
  onChangeActiveTask.Invoke();
}

// The service keeps ownership: the pointer goes stale once SetTask runs or the active task
// completes. It is null when no task is active.
const Config::IHintInfo* DailyTaskStgService::hintInfo() const { return _hint.get(); }
std::string DailyTaskStgService::GetStatisticPlc() const { return _activeTask ? std::to_string(_activeTask->taskId) : ""; }
int DailyTaskStgService::dailyTasksCompleteCount() const { return _dailyTaskContext ? _dailyTaskContext->completedCount() : 0; }

void DailyTaskStgService::OpenTaskCompleteDialog(uint32_t taskId) {
  // Completion of another task opens no dialog: with task 7 active, finishing task 9 stops here
  // and 7 stays active.
  if (!_activeTask || _activeTask->taskId != taskId) return;
  // Reset before the dialog callback runs, so a new task chosen from within that callback is not
  // wiped afterwards.
  _activeTask.reset();
  _hint.reset();
  CheckShowTaskCompleteDialog(taskId);
}

void DailyTaskStgService::CheckShowTaskCompleteDialog(uint32_t taskId) {
  // The lock holds back just the dialog; by now OpenTaskCompleteDialog has already let go of the
  // active task.
  if (!CompleteDialogLocked() && showTaskCompleteDialog) showTaskCompleteDialog(taskId);
}

void DailyTaskStgService::UpdateTaskData(const Events::SaveTheGirlDailyTaskProgressEvent& data) {
  if (_dailyTaskContext) _dailyTaskContext->UpdateSingleTaskData(data);
}

void DailyTaskStgService::OnProgressUpdate(uint32_t taskId) {
  if (_activeTask && _activeTask->taskId == taskId) onChangeActiveTaskProgress.Invoke();
}

void DailyTaskStgService::OnTaskCompleted(uint32_t taskId) {
  // Listeners are told first, while the active task and its hint can still be read; the last call
  // below clears both if this was the active task.
  onQuestCompleted.Invoke(std::to_string(taskId));
  onChangedQuestCount.Invoke();
  OpenTaskCompleteDialog(taskId);
}

void DailyTaskStgService::OnQuestsAdded(const Events::StgAddQuests& data) {
  std::vector<std::shared_ptr<Config::SaveTheGirlDailyTaskData>> added;
  added.reserve(data.tasks.size());
  // Each task is copied out of the event into shared ownership, since the tasks go on to be used
  // after the event has been handled.
  for (const auto& task : data.tasks) added.push_back(std::make_shared<Config::SaveTheGirlDailyTaskData>(task));
  // The config has to receive the tasks before SetTask runs below, because SetTask looks the id up
  // there.
  if (const auto config = StoryConfig()) config->AddTasks(added);
  if (_dailyTaskContext) {
    const std::optional<std::vector<std::shared_ptr<Config::SaveTheGirlDailyTaskData>>> list = added;
    if (const auto records = Config::TasksDataOf(list)) _dailyTaskContext->AddDailyTasksData(*records);
  }
  if (added.empty()) {
    // An event without tasks clears the active one, and listeners hear of the change.
    SetTask(nullptr);
    return;
  }
  // The first added task becomes active: an event with tasks 4 and 5 selects 4. The view can live
  // on the stack, as SetTask reads its id during the call and keeps the configured task instead.
  const Config::DailyTaskView<Config::SaveTheGirlDailyTaskData> first(added.front());
  SetTask(&first);
}

void DailyTaskStgService::GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                                        std::function<void(const std::string&)> onFailed) {
  // The id sits on a different interface of the same object, hence the cast. A null task, or one
  // without that interface, leaves the id at 0.
  const auto* shortData = dynamic_cast<const Config::IDailyTaskShortData*>(taskData.get());
  const uint32_t taskId = shortData ? shortData->GetTaskId() : 0;
  ClaimTaskReward<Network::SaveTheGirlGetTaskRewardRequest, Network::SaveTheGirlGetTaskRewardResponse>(
      _backendConnection, taskId, _life,
      [this, taskId, taskData] {
        // The callback holds its own reference to the task, so the prize can still be read when
        // the answer comes. It is added to the player's stats before the task is removed from the
        // context.
        if (auto prize = taskData ? taskData->GetPrize() : nullptr; prize && _playerStats) AddGrantedPrizes(*_playerStats, prize.get());
        if (_dailyTaskContext) _dailyTaskContext->RemoveTask(taskId);
      },
      std::move(onComplete), std::move(onFailed));
}

// ---- DailyTaskHiddenStgService

DailyTaskHiddenStgService::DailyTaskHiddenStgService() = default;
// As with the other service, listeners hold a raw pointer to this one and are removed before it
// goes.
DailyTaskHiddenStgService::~DailyTaskHiddenStgService() { Clear(); }

void DailyTaskHiddenStgService::Initialize() {
  Clear();
  // DailyTaskStgService listens to this same event, so one progress message reaches both services
  // and each passes it to its own context. Added quests are not listened for here.
  BackendConnection::AddEventsListener<Events::SaveTheGirlDailyTaskProgressEvent>({this, &DailyTaskHiddenStgService::UpdateTaskData});
  _listening = true;
  InitDailyTaskContext();
}

void DailyTaskHiddenStgService::Clear() {
  if (!_listening) return;
  BackendConnection::RemoveListener<Events::SaveTheGirlDailyTaskProgressEvent>({this, &DailyTaskHiddenStgService::UpdateTaskData});
  _listening = false;
}

void DailyTaskHiddenStgService::InitDailyTaskContext() {
  const auto config = StoryConfig();
  const auto tasks = config ? config->tasksHiddenData() : std::nullopt;
  if (!tasks) return;
  // The null in the third place is where the other service passes its reward claim: hidden tasks
  // are tracked without one.
  _dailyTaskContext = std::make_unique<DailyTaskContext>(*tasks, Config::DailyTaskType::SaveTheGirlHidden, nullptr, nullptr);
  _dailyTaskContext->UpdateStatus();
  _dailyTaskContext->onStatusUpdate.Add([this] { onStatusUpdate.Invoke(); });
  _dailyTaskContext->onTaskCompleted.Add({this, &DailyTaskHiddenStgService::OnTaskCompleted});
  _dailyTaskContext->onProgressUpdate.Add({this, &DailyTaskHiddenStgService::OnProgressUpdate});
}

void DailyTaskHiddenStgService::SetTask(const Config::IDailyTaskShortData* dailyTaskShortData) {
  const auto config = StoryConfig();
  // The lookup goes through the hidden list alone, so the id of an ordinary task absent from that
  // list clears the active hidden task.
  _activeTask = config ? ConfiguredTask(config->tasksHidden, dailyTaskShortData) : nullptr;
  _hint = _activeTask ? std::make_unique<ActiveTaskHint<Config::SaveTheGirlDailyTaskHiddenData>>(_activeTask) : nullptr;
  onChangeActiveTask.Invoke();
}

const Config::IHintInfo* DailyTaskHiddenStgService::hintInfo() const { return _hint.get(); }
std::string DailyTaskHiddenStgService::GetStatisticPlc() const { return _activeTask ? std::to_string(_activeTask->taskId) : ""; }

void DailyTaskHiddenStgService::OpenTaskCompleteDialog(uint32_t taskId) {
  // Each service compares with its own active task, so a hidden task's completion leaves the
  // active task of DailyTaskStgService as it was.
  if (!_activeTask || _activeTask->taskId != taskId) return;
  _activeTask.reset();
  _hint.reset();
  CheckShowTaskCompleteDialog(taskId);
}

void DailyTaskHiddenStgService::CheckShowTaskCompleteDialog(uint32_t taskId) {
  if (!CompleteDialogLocked() && showTaskCompleteDialog) showTaskCompleteDialog(taskId);
}

void DailyTaskHiddenStgService::UpdateTaskData(const Events::SaveTheGirlDailyTaskProgressEvent& data) {
  // Progress that arrives before a context exists, as when the config has no hidden tasks, is
  // dropped.
  if (_dailyTaskContext) _dailyTaskContext->UpdateSingleTaskData(data);
}

void DailyTaskHiddenStgService::OnProgressUpdate(uint32_t taskId) {
  if (_activeTask && _activeTask->taskId == taskId) onChangeActiveTaskProgress.Invoke();
}

void DailyTaskHiddenStgService::OnTaskCompleted(uint32_t taskId) {
  // Raised while the finished task may still be active, so listeners can read its hint. Unlike
  // DailyTaskStgService, no change of the quest count is announced.
  onQuestCompleted.Invoke(std::to_string(taskId));
  OpenTaskCompleteDialog(taskId);
}

}  // namespace Vorl
