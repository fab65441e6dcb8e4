/*
 * Keeps mentor quests in step between the server's pushes, the masters config and the daily task
 * context that panels show. A push changes the config and the context first, and then the service
 * raises its own events for the quest count and the padawan's icon, and may open the quest dialog.
 * Completion and removal come back from the context through two subscriptions. Collecting a reward
 * changes local data only after the server agrees, while accepting a quest changes it at once and
 * returns an action that undoes it. SetupDependencies has to come before rewards are asked for,
 * and Initialize before pushes are heard.
 */
#include "progress/mentors/DailyTaskMastersService.h"
#include "data/player/GrantedPrizes.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/MastersRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "data/player/DailyTaskContext.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {

namespace Events = Network::Events;
using Network::BackendConnection;

// Gives null for a task whose data is of another kind, so callers test the result. The pointer
// owns nothing: keep the task while using it.
Config::MastersDailyTaskData* MastersDataOf(const DailyTask& task) {
  const auto* view = dynamic_cast<const Config::DailyTaskView<Config::MastersDailyTaskData>*>(task.taskData().get());
  return view ? view->task().get() : nullptr;
}

// Zero stands for "no padawan", and GetActualQuestByPadawanId finds no quest for it.
uint64_t PadawanIdOf(const DailyTask& task) {
  const auto* data = MastersDataOf(task);
  return data && data->padawanProfile ? data->padawanProfile->userId : 0;
}

namespace {
// Asks the server for a finished quest's reward; a refused answer (success false included) fails
// the request, and so the reward's task.
engine::Routine GetTaskRewardRequest(BackendConnection* backend, Merovint::Utils::ProgressStatePtr state, uint32_t taskId) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::MastersGetTaskRewardResponse>>(1);
  if (!backend) {
    child->OnFailed("Can't Get Task Reward");
    co_return;
  }
  Network::MastersGetTaskRewardRequest reward;
  reward.taskId = taskId;
  co_await backend->SendServerRequestAsync<Network::MastersGetTaskRewardRequest, Network::MastersGetTaskRewardResponse>(child, reward);
}
}  // namespace

DailyTaskMastersService::DailyTaskMastersService() = default;

// The listeners are registered with this object's address, so they have to go before the object
// does.
DailyTaskMastersService::~DailyTaskMastersService() { Clear(); }

void DailyTaskMastersService::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

void DailyTaskMastersService::Initialize() {
  Clear();
  BackendConnection::AddEventsListener<Events::PadawanQuestAppeared>({this, &DailyTaskMastersService::OnQuestsAppeared});
  BackendConnection::AddEventsListener<Events::MastersDailyTaskProgressEvent>({this, &DailyTaskMastersService::UpdateTaskData});
  BackendConnection::AddEventsListener<Events::PadawanQuestDisappeared>({this, &DailyTaskMastersService::OnQuestDisappeared});
  _listening = true;
  InitDailyTaskContext();
}

void DailyTaskMastersService::Clear() {
  // With nothing registered there is nothing to remove, which lets Initialize and the destructor
  // call this at any time.
  if (!_listening) return;
  BackendConnection::RemoveListener<Events::PadawanQuestAppeared>({this, &DailyTaskMastersService::OnQuestsAppeared});
  BackendConnection::RemoveListener<Events::MastersDailyTaskProgressEvent>({this, &DailyTaskMastersService::UpdateTaskData});
  BackendConnection::RemoveListener<Events::PadawanQuestDisappeared>({this, &DailyTaskMastersService::OnQuestDisappeared});
  _listening = false;
}

// Empties the context but keeps the object and its subscriptions, and the push listeners stay
// registered. The saved texts go too, as they are keyed by quest id alone and not by account.
void DailyTaskMastersService::ClearForLogout() {
  _textsForPadawans.clear();
  if (!_dailyTaskContext) return;
  _dailyTaskContext->UpdateDailyTasksData(std::vector<std::shared_ptr<Config::IDailyTaskData>>{});
  _dailyTaskContext->UpdateStatus();
}

// No config and a config without a list both give nullopt, which leaves the context alone. An
// empty list is a value: it refills the context with nothing.
std::optional<std::vector<std::shared_ptr<Config::IDailyTaskData>>> DailyTaskMastersService::configTasksData() const {
  auto config = GameConfig::ModuleConfig<Config::MastersConfig>();
  return config ? config->tasksData() : std::nullopt;
}

void DailyTaskMastersService::InitDailyTaskContext() {
  auto records = configTasksData();
  // A module without a quest list keeps the list the app already has.
  if (!records) return;
  // The list is refilled in place: panels on screen hold it and stay subscribed to it.
  if (_dailyTaskContext) _dailyTaskContext->UpdateDailyTasksData(records);
  else MakeContext(records);
  _dailyTaskContext->UpdateStatus();
}

void DailyTaskMastersService::MakeContext(const TaskDataList& records) {
  std::weak_ptr<char> life = _life;
  if (_dailyTaskContext) {
    // The subscriptions on the old context are dropped before it is replaced, while their ids
    // still belong to it.
    _dailyTaskContext->onTaskCompleted.RemoveRegistration(_completedSubscription);
    _dailyTaskContext->onRemovedTask.RemoveRegistration(_removedSubscription);
  }
  _dailyTaskContext = std::make_unique<DailyTaskContext>(
      records, DailyTaskType::Masters,
      [this, life](const TaskDataPtr& data, std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
        if (!life.expired()) GetTaskReward(data, std::move(onComplete), std::move(onFailed));
      },
      nullptr);
  _completedSubscription = _dailyTaskContext->onTaskCompleted.Add({this, &DailyTaskMastersService::OnTaskCompleted});
  // Whenever the context raises onRemovedTask, OnRemovedTask sends the new quest count, so the
  // code here that removes a quest does not send it itself.
  _removedSubscription = _dailyTaskContext->onRemovedTask.Add({this, &DailyTaskMastersService::OnRemovedTask});
}

void DailyTaskMastersService::UpdateTaskData(const Events::MastersDailyTaskProgressEvent& data) {
  if (!_dailyTaskContext) return;
  // A quest already finished stays finished: a push repeated for it would finish it again (the
  // icon raised and the quest's dialog opened once more).
  if (auto quest = _dailyTaskContext->FindTask(data.taskId); quest && quest->status() != DailyTaskStatus::inProgress) {
    Logg::LogWarning("[DailyTaskMastersService] Progress for the finished quest " + std::to_string(data.taskId) + " skipped");
    return;
  }
  // A quest the context does not know passes the check above and reaches this call too; only a
  // known quest that is no longer in progress is stopped.
  _dailyTaskContext->UpdateSingleTaskData(data);
}

// Reports the press, asks the server and, only on success, credits the prize, drops the quest from
// the context and the config, and calls onComplete. On failure the quest stays, so the reward can
// be asked for again.
void DailyTaskMastersService::GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete,
                                            std::function<void(const std::string&)> onFailed) {
  const uint32_t taskId = TaskIdOf(taskData.get());
  auto task = _dailyTaskContext ? _dailyTaskContext->FindTask(taskId) : nullptr;
  const Config::MastersDailyTaskData* masters = task ? MastersDataOf(*task) : nullptr;
  // Sent at the press, whatever the server answers later. The statistic's id is taskIdStat, not
  // the taskId used for the request.
  Statistic::Send("masters_quest_button_pressed", "getReward", masters ? std::to_string(masters->taskIdStat) : "",
                  masters && masters->padawanProfile ? std::to_string(masters->padawanProfile->userId) : "");
  // Copied to a local so that the request's lambda captures the backend and not this object.
  BackendConnection* backend = _backendConnection;
  std::weak_ptr<char> life = _life;
  auto request = std::make_shared<Merovint::Utils::FunctionalTask>([backend, taskId](Merovint::Utils::ProgressStatePtr state) {
    return GetTaskRewardRequest(backend, state, taskId);
  });
  request->onFailed += [](const std::string& error) { Logg::LogError("Can't Get Task Reward: " + error); };
  request->Start(
      [this, life, taskId, taskData, onComplete = std::move(onComplete)] {
        if (life.expired()) return;
        // The prize is read from the record the lambda holds, so it is still credited if a push
        // removed the quest from the context during the wait.
        if (auto prize = taskData ? taskData->GetPrize() : nullptr; prize && _playerStats) AddGrantedPrizes(*_playerStats, prize.get());
        if (_dailyTaskContext) _dailyTaskContext->RemoveTask(taskId);
        // The config's list refills the context in InitDailyTaskContext and is searched for the
        // padawan's current quest; a quest left there would come back.
        if (auto config = GameConfig::ModuleConfig<Config::MastersConfig>()) config->RemoveTask(taskId);
        Logg::Log("[DailyTaskMastersService] Reward of quest " + std::to_string(taskId) + " collected");
        if (onComplete) onComplete();
      },
      [onFailed](const std::string& error) {
        // The task reports failure in two forms, with and without a code; both lead to the same
        // callback, and the code is dropped.
        if (onFailed) onFailed(error);
      },
      [onFailed](int32_t, const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

// Meant to be asked when the new quest is already in the context, as it counts itself. With that
// quest alone in progress the count is 1 and the answer is true; with an earlier one also running
// it is 2 and the answer is false.
bool DailyTaskMastersService::IsFirstQuestForUniquePadawan(uint64_t padawanId) const {
  if (!_dailyTaskContext) return true;
  int running = 0;
  for (const auto& task : _dailyTaskContext->dailyTasks())
    if (task && PadawanIdOf(*task) == padawanId && task->status() == DailyTaskStatus::inProgress) ++running;
  return running < 2;
}

// The order matters: config and context take the quest first, then the count, the icon and
// onQuestAdded go out, since what they report is worked out from that data. The dialog comes last.
void DailyTaskMastersService::OnQuestsAppeared(const Events::PadawanQuestAppeared& data) {
  // A quest without its padawan belongs to no seat and no row.
  if (!data.quest || !data.quest->padawanProfile || data.quest->padawanProfile->userId == 0) {
    Logg::LogWarning("[DailyTaskMastersService] A padawan quest without its padawan was skipped");
    return;
  }
  const uint32_t taskId = data.quest->taskId;
  // The server may send a quest again: the new one takes the place of the old, never beside it.
  auto config = GameConfig::ModuleConfig<Config::MastersConfig>();
  if (config) {
    config->RemoveTask(taskId);
    config->AddTask(data.quest);
  }
  const TaskDataList added = Config::TasksDataOf(std::optional<std::vector<std::shared_ptr<Config::MastersDailyTaskData>>>({data.quest}));
  // The first quest of a run whose module came without a list starts the list.
  if (!_dailyTaskContext) {
    MakeContext(added);
  } else {
    // The old task is taken out before the new one is added, so one id never stands twice in the
    // list.
    if (_dailyTaskContext->FindTask(taskId)) _dailyTaskContext->RemoveTask(taskId);
    _dailyTaskContext->AddDailyTasksData(added);
  }
  _dailyTaskContext->UpdateStatus();
  // An empty text is not stored, so a text saved earlier under this id stays.
  if (!data.textForPadawan.empty()) SaveMasterQuestText(taskId, data.textForPadawan);
  onChangedQuestsCount.Invoke(ActiveQuestsCount());
  const uint64_t padawanId = data.quest->padawanProfile->userId;
  RaiseIcon(padawanId);
  // Listeners and the dialog get the context's own task object and not the pushed record, so they
  // follow its later progress.
  auto task = _dailyTaskContext->FindTask(taskId);
  if (!task) return;
  onQuestAdded.Invoke(task, IsFirstQuestForUniquePadawan(padawanId));
  // A padawan's first quest opens no dialog here even when the dialog flag is set, and without the
  // openers' instance the dialog is skipped while the quest stays added.
  if (data.quest->isNeedShowDialog && !data.quest->isFirstQuest && UI::Openers::hasInstance()) {
    UI::MastersQuestParameters parameters;
    parameters.dailyTask = task;
    parameters.textForPadawan = data.textForPadawan;
    if (questDialogAccept) parameters.onAcceptQuest = questDialogAccept(taskId);
    UI::Openers::instance()->ShowDialogImmediately<UI::MastersQuestDialogKey>(std::any(std::move(parameters)));
  }
}

// Counts each quest in the context whatever its status, so those waiting to start or finished with
// an uncollected reward are included.
int DailyTaskMastersService::ActiveQuestsCount() const {
  return _dailyTaskContext ? static_cast<int>(_dailyTaskContext->dailyTasks().size()) : 0;
}

// The state is worked out at the moment of the call, so change the config and the context first;
// called earlier, it would send listeners the old state.
void DailyTaskMastersService::RaiseIcon(uint64_t padawanId) {
  onPadawanQuestRoomStateUpdated.Invoke(padawanId, GetPadawanQuestRoomState(padawanId));
}

std::shared_ptr<DailyTask> DailyTaskMastersService::FindPadawanQuest(uint32_t taskId) const {
  return _dailyTaskContext ? _dailyTaskContext->FindTask(taskId) : nullptr;
}

// The config's order decides: the first quest of this padawan that has started, or that waits with
// its dialog flag set, is taken. A waiting quest without that flag is passed over for the next.
// The config only picks the id; the task returned comes from the context, and is null if the
// context lacks it.
std::shared_ptr<IDailyTask> DailyTaskMastersService::GetActualQuestByPadawanId(uint64_t padawanId) const {
  auto config = GameConfig::ModuleConfig<Config::MastersConfig>();
  if (!config || !config->tasks || padawanId == 0) return nullptr;
  for (const auto& task : *config->tasks)
    if (task && task->padawanProfile && task->padawanProfile->userId == padawanId && (!task->isWaitingToStart || task->isNeedShowDialog))
      return FindPadawanQuest(task->taskId);
  return nullptr;
}

int DailyTaskMastersService::GetPadawanQuestRoomState(uint64_t padawanId) const {
  constexpr int kNone = 0, kAttention = 1, kWaiting = 2, kCoin = 3;
  auto quest = std::dynamic_pointer_cast<DailyTask>(GetActualQuestByPadawanId(padawanId));
  const Config::MastersDailyTaskData* data = quest ? MastersDataOf(*quest) : nullptr;
  if (!data) return kNone;
  // Waiting is tested before the status, so a quest not yet accepted gives 1 when it has a dialog
  // to show, whatever its status. Once started, it gives 2 while in progress and 3 when its tasks
  // are completed.
  if (data->isWaitingToStart) return data->isNeedShowDialog ? kAttention : kNone;
  switch (quest->status()) {
    case DailyTaskStatus::tasksCompleted: return kCoin;
    case DailyTaskStatus::inProgress: return kWaiting;
    default: return kNone;
  }
}

std::string DailyTaskMastersService::GetMasterQuestText(uint32_t taskId) const {
  auto it = _textsForPadawans.find(taskId);
  return it == _textsForPadawans.end() ? std::string() : it->second;
}

void DailyTaskMastersService::SaveMasterQuestText(uint32_t taskId, const std::string& textForPadawan) {
  _textsForPadawans[taskId] = textForPadawan;
}

// Accepts the quest locally at once and returns the way back, for a caller whose request is then
// refused. An unknown quest changes nothing and gives an empty action.
Utils::RevertAction DailyTaskMastersService::OnAcceptPadawanQuest(uint32_t taskId) {
  auto quest = FindPadawanQuest(taskId);
  Config::MastersDailyTaskData* data = quest ? MastersDataOf(*quest) : nullptr;
  Statistic::Send("masters_quest_button_pressed", "acceptQuest", data ? std::to_string(data->taskIdStat) : "",
                  data && data->padawanProfile ? std::to_string(data->padawanProfile->userId) : "");
  if (!data) return {};
  // Read before AcceptTask, as the undo puts this value back.
  const bool wasWaiting = data->isWaitingToStart;
  const uint64_t padawanId = data->padawanProfile ? data->padawanProfile->userId : 0;
  data->AcceptTask();
  if (_dailyTaskContext) _dailyTaskContext->UpdateStatus();
  RaiseIcon(padawanId);
  std::weak_ptr<char> life = _life;
  // The shared pointer points at the masters record but shares ownership with the task data around
  // it. Only a weak one is kept, so a stored undo does not hold a removed quest; once that data is
  // gone, the undo does nothing.
  std::weak_ptr<Config::MastersDailyTaskData> weakData = quest ? std::shared_ptr<Config::MastersDailyTaskData>(quest->taskData(), data) : nullptr;
  return Utils::RevertAction([this, life, weakData, wasWaiting, padawanId] {
    auto restored = weakData.lock();
    if (life.expired() || !restored) return;
    restored->isWaitingToStart = wasWaiting;
    if (_dailyTaskContext) {
      _dailyTaskContext->UpdateStatus();
      // The quest's rows show it waiting again.
      _dailyTaskContext->onProgressUpdate.Invoke(restored->taskId);
    }
    RaiseIcon(padawanId);
  });
}

void DailyTaskMastersService::OnQuestDisappeared(const Events::PadawanQuestDisappeared& data) {
  auto quest = FindPadawanQuest(data.taskId);
  if (!quest) return;
  // Taken while the quest is at hand: after the removals below, its id no longer leads to the
  // padawan.
  const uint64_t padawanId = PadawanIdOf(*quest);
  _dailyTaskContext->RemoveTask(data.taskId);
  if (auto config = GameConfig::ModuleConfig<Config::MastersConfig>()) config->RemoveTask(data.taskId);
  // Raised after both removals, so the icon falls to the padawan's next quest, or to 0 when there
  // is none.
  RaiseIcon(padawanId);
}

void DailyTaskMastersService::OnTaskCompleted(const uint32_t& taskId) {
  Logg::Log("[DailyTaskMastersService] Quest " + std::to_string(taskId) + " completed");
  auto quest = FindPadawanQuest(taskId);
  const Config::MastersDailyTaskData* data = quest ? MastersDataOf(*quest) : nullptr;
  // If the quest is already gone, the icon event goes out for padawan 0 with state 0.
  RaiseIcon(quest ? PadawanIdOf(*quest) : 0);
  if (auto config = GameConfig::ModuleConfig<Config::MastersConfig>()) config->SetShowLobbyButton(true);
  if (data && data->isNeedShowDialog && !data->isFirstQuest && UI::Openers::hasInstance()) {
    UI::MastersQuestParameters parameters;
    // Unlike the dialog for a new quest, this one gets neither the padawan's text nor an accept
    // action.
    parameters.dailyTask = quest;
    UI::Openers::instance()->ShowDialogImmediately<UI::MastersQuestDialogKey>(std::any(std::move(parameters)));
  }
}

// The removed id is not needed, since the count is taken afresh from the context.
void DailyTaskMastersService::OnRemovedTask(const uint32_t&) { onChangedQuestsCount.Invoke(ActiveQuestsCount()); }

}  // namespace Vorl
