/*
 * Keeps the daily task lists, regular and event, and collects their rewards from the server.
 * Initialize builds a context for each list from the config, starts listening to server pushes and
 * starts a timer; when the day's time runs out, the timer reloads the module and initializes
 * again. Collects run as tasks through the net service, so SetupDependencies must come first. Each
 * delayed step remembers the session number it began with and does nothing if a logout has raised
 * it since. After a change the task count is refreshed before the statuses, so listeners of the
 * status event see both up to date.
 */
#include "progress/pass/DailyTaskController.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "data/player/GrantedPrizes.h"

#include <chrono>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "net/records/TaskRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Network::BackendConnection;
using Network::Events::DailyTaskProgress;
using Network::Events::DailyTaskSwitch;
using TabPanel = UI::DailyTaskTabPanel;

// ---- DailyTaskNetService

engine::Routine DailyTaskNetService::CollectReward(ProgressStatePtr state, TaskDataPtr taskData,
                                                   std::shared_ptr<std::shared_ptr<Network::DailyTaskRewardResponse>> answer) {
  // The reply goes into `answer`, a slot shared with the caller, because the completion handler
  // takes no arguments. It is written only on success; each failure marks `state` failed with this
  // text.
  const std::string error = "DailyReward receiving prize error! TASK ID = " + std::to_string(TaskIdOf(taskData.get()));
  if (!_backendConnection) {
    state->OnFailed(error);
    co_return;
  }
  Network::DailyTaskRewardRequest request;
  request.id = TaskIdOf(taskData.get());
  request.type = TaskTypeOf(taskData.get());
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::DailyTaskRewardResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::DailyTaskRewardRequest, Network::DailyTaskRewardResponse>(child, request);
  // Three cases count as refusal: the request failed, it brought no reply, or the reply says it
  // was not successful.
  if (child->isFailed() || !child->result() || !child->result()->success) {
    Logg::LogError(error);
    state->OnFailed(error);
    co_return;
  }
  *answer = child->result();
}

// Works like CollectReward, but hands no reply back: the caller takes the prize from the config.
engine::Routine DailyTaskNetService::CollectSuperReward(ProgressStatePtr state, DailyTaskType type) {
  const std::string error = "DailyReward receiving prize error!";
  if (!_backendConnection) {
    state->OnFailed(error);
    co_return;
  }
  Network::DailyTaskSuperPrizeRequest request;
  request.type = type;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::DailyTaskSuperPrizeResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::DailyTaskSuperPrizeRequest, Network::DailyTaskSuperPrizeResponse>(child, request);
  if (child->isFailed() || !child->result() || !child->result()->success) {
    Logg::LogError(error);
    state->OnFailed(error);
  }
}

engine::Routine DailyTaskNetService::ReloadModule(ProgressStatePtr state) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::ModuleUpdateRequest request;
  request.types = "daily_quests";
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::ModuleUpdateResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::ModuleUpdateRequest, Network::ModuleUpdateResponse>(child, request);
  // A failed request passes on its own error, while an empty reply gets a text of its own. In both
  // cases the config stays as it was.
  if (child->isFailed() || !child->result()) {
    state->OnFailed(child->isFailed() ? child->error() : "No answer");
    co_return;
  }
  if (GameConfig::hasInstance()) GameConfig::instance()->UpdateModules(child->result()->modules);
}

// ---- DailyTaskController

DailyTaskController::DailyTaskController() = default;

// The listeners and the timer hold a pointer to this object, so they must be gone before it is.
DailyTaskController::~DailyTaskController() {
  Clear();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_updateFullTasksTimer);
}

void DailyTaskController::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats,
                                            EventContestController* eventContestController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _eventContestController = eventContestController;
  // Until this exists, both collect methods return without calling any of their callbacks.
  _netService = std::make_unique<DailyTaskNetService>(backendConnection);
}

std::shared_ptr<Config::DailyTaskConfig> DailyTaskController::config() const {
  return GameConfig::ModuleConfig<Config::DailyTaskConfig>();
}

// True only when the config is there too, so code past this check uses config() without testing it
// for null.
bool DailyTaskController::isEnabled() const { return GameConfig::ModuleEnabled<Config::DailyTaskConfig>() && config(); }

void DailyTaskController::Initialize() {
  ++initializeCount;
  // Reset before the check, so a disabled feature counts no tasks.
  _dailyTasksCount = 0;
  if (!isEnabled()) return;
  // A second options load without a Clear between must not hear every push twice.
  if (!_listening) {
    _listening = true;
    BackendConnection::AddEventsListener<DailyTaskSwitch>({this, &DailyTaskController::OnDailyTaskSwitch});
    BackendConnection::AddEventsListener<DailyTaskProgress>({this, &DailyTaskController::UpdateTaskData});
  }
  const auto cfg = config();
  const auto records = cfg->tasksData();
  // The contexts call back into the controller through these two functions, which capture `this`.
  auto collect = [this](const TaskDataPtr& data, std::function<void()> done, std::function<void(const std::string&)> failed) {
    CollectTaskReward(data, std::move(done), std::move(failed));
  };
  auto show = [this](DailyTaskType type) { OpenDailyTaskDialog(type); };
  // This destroys the old contexts, so a pointer got from GetDailyTaskContext must not be kept
  // across an Initialize.
  _dailyTaskContexts.clear();
  _collecting.clear();
  // Both contexts are given the same records; they differ in type and in their own flag for the
  // super prize already taken.
  _dailyTaskContexts[DailyTaskType::Regular] = std::make_unique<DailyTaskContext>(records, DailyTaskType::Regular, collect, show);
  _dailyTaskContexts[DailyTaskType::EventContest] =
      std::make_unique<DailyTaskContext>(records, DailyTaskType::EventContest, collect, show);
  _dailyTaskContexts[DailyTaskType::Regular]->SetRewardCollected(cfg->rewardCollected);
  _dailyTaskContexts[DailyTaskType::EventContest]->SetRewardCollected(cfg->rewardEventCollected);
  Recount();
  StatusPass();
  // The earlier timer is stopped first, so a repeated Initialize does not leave two of them
  // reloading the module.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_updateFullTasksTimer);
  _updateFullTasksTimer = Merovint::Utils::CoroutinesHost::StartCoroutine(UpdateFullTasksTimer(_session));
}

// Removes the listeners only; contexts, running collects and the timer stay. The flag makes a
// second call do nothing.
void DailyTaskController::Clear() {
  if (!_listening) return;
  _listening = false;
  BackendConnection::RemoveListener<DailyTaskSwitch>({this, &DailyTaskController::OnDailyTaskSwitch});
  BackendConnection::RemoveListener<DailyTaskProgress>({this, &DailyTaskController::UpdateTaskData});
}

void DailyTaskController::ClearForLogout() {
  Clear();
  // Delayed handlers compare the number they captured with this one. A collect begun in session 4
  // finds 5 when its answer comes and leaves the next player's data alone.
  ++_session;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_updateFullTasksTimer);
  _dailyTaskContexts.clear();
  _collecting.clear();
  _dailyTasksCount = 0;
}

// Gives the seconds left by server time. With a finish time of 1000 and a server time of 940 it is
// 60; at 1010 it is 0. Zero also stands for a disabled feature or a config without a finish time.
int DailyTaskController::GetLeftTimer() const {
  if (!isEnabled()) return 0;
  const auto cfg = config();
  if (cfg->finishTime == 0) return 0;
  // Signed: a finish time already passed is 0 seconds left, never a wrapped count.
  const int64_t left = static_cast<int64_t>(cfg->finishTime) - static_cast<int64_t>(Network::ServerTime::time());
  return left > 0 ? static_cast<int>(std::min<int64_t>(left, INT32_MAX)) : 0;
}

int64_t DailyTaskController::GetFinishTime() const {
  // The seconds left come from server time but are added to the device's clock, so a countdown run
  // against the device's clock ends on time even if the two differ. With 60 seconds left and a
  // device time of 2000 the result is 2060.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return now + GetLeftTimer();
}

// Null before the first successful Initialize and after a logout, so callers must test it. The
// context stays owned by the controller.
DailyTaskContext* DailyTaskController::GetDailyTaskContext(DailyTaskType type) const {
  auto it = _dailyTaskContexts.find(type);
  return it == _dailyTaskContexts.end() ? nullptr : it->second.get();
}

bool DailyTaskController::isHaveUndoneQuests() const {
  auto* c = GetDailyTaskContext(DailyTaskType::Regular);
  return c && c->isHaveUndoneQuests();
}

bool DailyTaskController::isHaveUndoneEventQuests() const {
  auto* c = GetDailyTaskContext(DailyTaskType::EventContest);
  return c && c->isHaveUndoneQuests();
}

bool DailyTaskController::isRegularQuestEnabled() const {
  const auto cfg = config();
  return cfg && cfg->isRegularQuestEnabled;
}

bool DailyTaskController::isEventContestQuestEnabled() const {
  const auto cfg = config();
  return cfg && cfg->isEventContestQuestEnabled;
}

bool DailyTaskController::isX2Active() const { return false; }

Profile* DailyTaskController::GetProfile() const { return _playerStats ? &_playerStats->profile() : nullptr; }

// Counts the tasks of both lists together: 5 regular and 3 event tasks give 8.
void DailyTaskController::Recount() {
  int32_t count = 0;
  for (const auto& [type, context] : _dailyTaskContexts) count += static_cast<int32_t>(context->dailyTasks().size());
  _dailyTasksCount = count;
}

// Every context is updated before the event fires, so a listener that reads both lists does not
// meet one of them stale.
void DailyTaskController::StatusPass() {
  for (const auto& [type, context] : _dailyTaskContexts) context->UpdateStatus();
  onStatusUpdate.Invoke();
}

engine::Routine DailyTaskController::UpdateFullTasksTimer(uint64_t session) {
  const int left = GetLeftTimer();
  // With no time left nothing is scheduled. This also ends the chain when a reloaded config still
  // carries a finish time in the past; otherwise it would reload without pause.
  if (left == 0) co_return;
  co_await engine::WaitSeconds(left);
  // The wait can last for hours, so the session is checked after it and again once the reload
  // completes.
  if (session != _session) co_return;
  onFinishDay.Invoke();
  auto task = std::make_shared<FunctionalTask>(
      [this](ProgressStatePtr state) -> engine::Routine { return _netService->ReloadModule(std::move(state)); });
  // Only a completed reload rebuilds the lists; after a failed one the old contexts stay in use.
  task->onCompleted.Add([this, session] {
    if (session != _session) return;
    Clear();
    Initialize();
  });
  task->Start();
}

// Progress for a list that has no context is dropped.
void DailyTaskController::UpdateTaskData(const DailyTaskProgress& event) {
  if (auto* context = GetDailyTaskContext(event.type)) context->UpdateSingleTaskData(event);
}

void DailyTaskController::OnDailyTaskSwitch(const DailyTaskSwitch& event) {
  // A push without a config changes no task data and only runs the callback at the end.
  if (event.configShort && GameConfig::hasInstance()) {
    GameConfig::instance()->UpdateDailyTaskConfig(*event.configShort);
    if (auto* regular = GetDailyTaskContext(DailyTaskType::Regular); regular && config())
      regular->UpdateDailyTasksData(config()->tasksData());
    // Only the regular list takes new records here, yet the count and the statuses cover both
    // lists.
    Recount();
    StatusPass();
  }
  if (onActiveTasksUpdate) onActiveTasksUpdate();
}

void DailyTaskController::CollectTaskReward(const TaskDataPtr& taskData, std::function<void()> onCompleted,
                                            std::function<void(const std::string&)> onFailed) {
  if (!taskData || !_netService) return;
  // The type is part of the key, so tasks of different types with the same id do not block each
  // other.
  const auto key = std::make_pair(TaskTypeOf(taskData.get()), TaskIdOf(taskData.get()));
  // One request per task: a second press while the first is on its way would be paid twice.
  if (!_collecting.insert(key).second) return;
  // Shared by the request and the completion handler, so the slot lives until both are done with
  // it.
  auto answer = std::make_shared<std::shared_ptr<Network::DailyTaskRewardResponse>>();
  auto task = std::make_shared<FunctionalTask>([this, taskData, answer](ProgressStatePtr state) -> engine::Routine {
    return _netService->CollectReward(std::move(state), taskData, answer);
  });
  const uint64_t session = _session;
  task->onCompleted.Add([this, key, taskData, answer, session, onCompleted = std::move(onCompleted)] {
    if (session != _session) return;
    _collecting.erase(key);
    if (auto* s = ShortDataOf(taskData.get())) {
      // The task is marked before any status pass, so the statuses are worked out with the reward
      // already taken.
      s->SetRewardCollected(true);
      // Event tasks form a chain: the collected one is switched off and the one named in the
      // answer is switched on. Regular tasks stay enabled.
      if (key.first == DailyTaskType::EventContest) {
        s->SetEnabled(false);
        const auto& a = *answer;
        // An empty answer gives id 0, which switches no task on but still refreshes the list.
        DailyTaskEventSwitch(a ? a->nextQuestId : 0, a ? a->title : std::string(), a ? a->description : std::string());
      }
    }
    // The caller's callback runs before the prize is added to the player's stats, so it must not
    // count on the new amounts.
    if (onCompleted) onCompleted();
    if (_playerStats) AddGrantedPrizes(*_playerStats, taskData->GetPrize().get());
    // A taken reward is a medal: the last one makes the list's super prize takeable.
    StatusPass();
  });
  // A refusal, with the server's code or without, ends the collect: the task may be collected again.
  auto refused = [this, key, session, onFailed = std::move(onFailed)](const std::string& error) {
    // After a logout the refusal is not reported, and the key is left alone because the set was
    // already cleared.
    if (session != _session) return;
    _collecting.erase(key);
    if (onFailed) onFailed(error);
  };
  task->AddFailedHandler(refused);
  task->Start();
}

void DailyTaskController::DailyTaskEventSwitch(uint32_t nextTaskId, const std::string& title, const std::string& description) {
  const auto cfg = config();
  if (!cfg) return;
  // Id 0 means there is no next task; the refresh below runs all the same.
  if (nextTaskId != 0 && cfg->tasks) {
    for (const auto& task : *cfg->tasks) {
      if (!task || task->taskId != nextTaskId) continue;
      // The config's own record is changed, and it has to happen before tasksData() is read for
      // the context below. Empty texts keep the record's title and description.
      task->enabled = true;
      if (!title.empty()) task->title = title;
      if (!description.empty()) task->description = description;
      break;
    }
  }
  if (auto* chain = GetDailyTaskContext(DailyTaskType::EventContest)) chain->UpdateDailyTasksData(cfg->tasksData());
  Recount();
  StatusPass();
  if (onActiveTasksUpdate) onActiveTasksUpdate();
}

void DailyTaskController::CollectDailyTaskSuperReward(std::function<void()> onComplete, DailyTaskType type) {
  if (!_netService) return;
  auto task = std::make_shared<FunctionalTask>(
      [this, type](ProgressStatePtr state) -> engine::Routine { return _netService->CollectSuperReward(std::move(state), type); });
  const uint64_t session = _session;
  // There is no handler for refusal: the service logs the error, and neither the flag nor the
  // stats change.
  task->onCompleted.Add([this, type, session, onComplete = std::move(onComplete)] {
    if (session != _session) return;
    if (onComplete) onComplete();
    // Set before the status pass below, so the statuses already know the super prize is taken.
    if (auto* context = GetDailyTaskContext(type)) context->SetRewardCollected(true);
    // The prize is read from the config as it stands when the answer comes, and each list has its
    // own.
    if (const auto cfg = config(); cfg && _playerStats) {
      if (type == DailyTaskType::Regular) AddGrantedPrizes(*_playerStats, cfg->superPrize.get());
      else if (type == DailyTaskType::EventContest) AddGrantedPrizes(*_playerStats, cfg->eventSuperPrize.get());
    }
    StatusPass();
  });
  task->Start();
}

void DailyTaskController::OpenDailyTaskDialog(DailyTaskType type) {
  if (!UI::Openers::hasInstance()) return;
  // Any type other than Regular opens the event tab.
  const auto tab = type == DailyTaskType::Regular ? TabPanel::DailyTasks : TabPanel::EventDailyTasks;
  UI::Openers::instance()->ShowTaskListDialog({}, "fromAutoShow", static_cast<int32_t>(tab), 1);
}

// Opens at most one dialog. The list the config forces goes first if it has undone tasks;
// otherwise the first context with a completed task is opened.
void DailyTaskController::CheckTasksDialog() {
  ++tasksDialogChecks;
  if (!isEnabled()) return;
  const auto cfg = config();
  if (cfg->tasksForceShowDialogConfig) {
    const auto forced = cfg->tasksForceShowDialogConfig->type;
    if (auto* context = GetDailyTaskContext(forced)) {
      if (context->isHaveUndoneQuests()) {
        OpenDailyTaskDialog(forced);
        return;
      }
    } else {
      // The enum may have no name for this value, so "?" is logged instead of building a string
      // from null. The search below still runs.
      Logg::LogError("[DailyTaskController] DailyTaskContext not found for type " + [&] { const char* n = Records::EnumName(forced); return std::string(n ? n : "?"); }());
    }
  }
  for (const auto& [type, context] : _dailyTaskContexts)
    if (context->completedCount() > 0) {
      OpenDailyTaskDialog(type);
      return;
    }
}

}  // namespace Vorl
