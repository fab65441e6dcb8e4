/*
 * Keeps one mini game's daily task list, the task the player pursues and the payout of rewards.
 * `Initialize` builds a task context over the configured tasks; server progress goes into that
 * context, and its completed and removed callbacks refresh the count, the tutorial and the
 * subscribers. A successful claim adds the prize to the player's stats and takes the task off the
 * list, while the super prize marks the whole list's reward as collected. The pursued task is held
 * apart from the context and feeds the hint and the win-match flag. `SetupDependencies` has to run
 * before `Initialize`, which publishes its values through the storage given there.
 */
#include "games/minigames/MiniGameDailyTaskService.h"

#include <algorithm>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "data/player/TaskRewardClaim.h"
#include "games/minigames/CarromGameModeDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "data/player/DailyTaskContext.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

namespace Events = Network::Events;
using Network::BackendConnection;

class MiniGameDailyTaskService::ActiveHint : public ActiveTaskHint<Config::MiniGamesDailyTaskData> {
 public:
  using ActiveTaskHint::ActiveTaskHint;
};

MiniGameDailyTaskService::MiniGameDailyTaskService() = default;
// The push listeners are registered with this object's address, so they have to be gone before the
// object is.
MiniGameDailyTaskService::~MiniGameDailyTaskService() { Clear(); }

void MiniGameDailyTaskService::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats,
                                                 Procedural::ProceduralDataSourceStorage* storage) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _storage = storage;
}

void MiniGameDailyTaskService::Initialize(const std::shared_ptr<Config::MiniGamesDailyTasksInfo>& info,
                                          const std::string& gameType, std::function<void()> updateTutorialAction) {
  // `Clear` goes by `_listening` and not by the game type, so a service set up again for another
  // game still drops its carrom listeners.
  Clear();
  _gameType = gameType;
  _info = info;
  _updateTutorialAction = std::move(updateTutorialAction);
  active = info != nullptr;
  // Every game's service would take the carrom pushes and the last one made would win: only the
  // carrom service listens.
  if (_gameType == Config::MiniGameTypes::carrom) {
    BackendConnection::AddEventsListener<Events::MiniGameCarromDailyTaskProgress>({this, &MiniGameDailyTaskService::OnProgress});
    BackendConnection::AddEventsListener<Events::CarromShowPopup>({this, &MiniGameDailyTaskService::OnShowPopup});
    BackendConnection::AddEventsListener<Events::CarromToBottleShowPopup>({this, &MiniGameDailyTaskService::OnShowToBottlePopup});
    _listening = true;
  }
  // With null info or a null task list no context is made, and the other methods then take the
  // count as 0 and skip progress.
  _dailyTaskContext.reset();
  if (info && info->tasks) {
    // The claim callback checks this weak mark first: once the service is gone a claim does
    // nothing, and neither `done` nor `failed` is called.
    std::weak_ptr<char> life = _life;
    _dailyTaskContext = std::make_unique<DailyTaskContext>(
        Config::TasksDataOf(info->tasks), DailyTaskType::MiniGames,
        [this, life](const TaskDataPtr& data, std::function<void()> done, std::function<void(const std::string&)> failed) {
          if (!life.expired()) GetTaskReward(data, std::move(done), std::move(failed));
        },
        nullptr);
    // The first status pass runs before the two handlers are attached, so they hear nothing of it;
    // the `UpdateCount` call below takes in its result.
    _dailyTaskContext->UpdateStatus();
    _dailyTaskContext->onTaskCompleted.Add({this, &MiniGameDailyTaskService::OnTaskCompleted});
    _dailyTaskContext->onRemovedTask.Add({this, &MiniGameDailyTaskService::OnRemovedTask});
  }
  UpdateCount();
  // The two keys are fixed names, so only the carrom service publishes them; another game's
  // service would offer its own values under the same keys.
  if (_storage && _gameType == Config::MiniGameTypes::carrom) {
    _storage->ProvideData("DCarromDailyTasksCount", &_dailyTasksCompleteCount);
    _storage->ProvideData("DCarromDailyTasksHintWinMatchActive", &_carromDailyTasksIsWinMachTutorialActive);
  }
}

void MiniGameDailyTaskService::Clear() {
  // The event and method pairs must match those added in `Initialize`. The flag lets `Clear` run
  // repeatedly, as when the destructor follows an explicit call, without removing anything twice.
  if (_listening) {
    BackendConnection::RemoveListener<Events::MiniGameCarromDailyTaskProgress>({this, &MiniGameDailyTaskService::OnProgress});
    BackendConnection::RemoveListener<Events::CarromShowPopup>({this, &MiniGameDailyTaskService::OnShowPopup});
    BackendConnection::RemoveListener<Events::CarromToBottleShowPopup>({this, &MiniGameDailyTaskService::OnShowToBottlePopup});
    _listening = false;
  }
  _activeTask.reset();
  _hint.reset();
  _carromDailyTasksIsWinMachTutorialActive.SetValue(false);
}

int MiniGameDailyTaskService::GetLeftTimer() const {
  if (!_info) return 0;
  return Network::ServerTime::GetDurationByEndTime(_info->finishTime);
}

void MiniGameDailyTaskService::SetTask(const Config::IDailyTaskShortData* task) {
  // The old choice is dropped first, so a null task, an id not in the list and a missing list all
  // end with no active task.
  _activeTask.reset();
  if (task && _info && _info->tasks)
    for (const auto& t : *_info->tasks)
      if (t && t->taskId == task->GetTaskId()) {
        _activeTask = t;
        break;
      }
  _hint = _activeTask ? std::make_unique<ActiveHint>(_activeTask) : nullptr;
  // The hint and the flag are brought up to date before the event, so its subscribers already read
  // the new task's state.
  UpdateWinMatchHint();
  onChangeActiveTask.Invoke();
}

const Config::IHintInfo* MiniGameDailyTaskService::hintInfo() const { return _hint.get(); }
std::string MiniGameDailyTaskService::GetStatisticPlc() const { return _activeTask ? std::to_string(_activeTask->taskId) : ""; }

void MiniGameDailyTaskService::UpdateCount() {
  _dailyTasksCompleteCount.SetValue(_dailyTaskContext ? _dailyTaskContext->completedCount() : 0);
}

bool MiniGameDailyTaskService::IsWinMachActive() const {
  return _activeTask && std::find(_activeTask->hints.begin(), _activeTask->hints.end(), "winMatchCarrom") != _activeTask->hints.end();
}

void MiniGameDailyTaskService::UpdateWinMatchHint() { _carromDailyTasksIsWinMachTutorialActive.SetValue(IsWinMachActive()); }

void MiniGameDailyTaskService::OnProgress(const Events::MiniGameCarromDailyTaskProgress& event) {
  // The listeners are added even when the info is null, so a push can arrive with no context; it
  // is then dropped.
  if (_dailyTaskContext) _dailyTaskContext->UpdateSingleTaskData(event);
}

void MiniGameDailyTaskService::OnShowPopup(const Events::CarromShowPopup&) { CarromShowSelectModePopup(); }
void MiniGameDailyTaskService::OnShowToBottlePopup(const Events::CarromToBottleShowPopup& event) { CarromShowToBottlePopup(event); }

void MiniGameDailyTaskService::CarromShowSelectModePopup() {
  onShowSelectGameMode.Invoke();
  MiniGames::CarromGameModePopups::ShowSelectGameMode();
}

void MiniGameDailyTaskService::CarromShowToBottlePopup(const Events::CarromToBottleShowPopup& event) {
  onShowToBottle.Invoke(event);
  MiniGames::CarromGameModePopups::ShowToBottle(event);
}

void MiniGameDailyTaskService::OnTaskCompleted(uint32_t taskId) {
  // The count comes first, so the tutorial callback and the subscribers below read the new total.
  UpdateCount();
  if (_updateTutorialAction) _updateTutorialAction();
  onQuestCompleted.Invoke(std::to_string(taskId));
  onChangedQuestCount.Invoke();
  // Only the pursued task's own completion ends the pursuit: with task 7 active, completing task 5
  // leaves the hint in place. The completion events have already gone out, so their handlers still
  // see the finished task as active.
  if (_activeTask && _activeTask->taskId == taskId) {
    _activeTask.reset();
    _hint.reset();
    UpdateWinMatchHint();
  }
}

void MiniGameDailyTaskService::OnRemovedTask(uint32_t) {
  // The count is read again from the context rather than lowered by one, since a removed task need
  // not change the number of completed ones.
  UpdateCount();
  if (_updateTutorialAction) _updateTutorialAction();
  onChangedQuestCount.Invoke();
}

void MiniGameDailyTaskService::GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete,
                                             std::function<void(const std::string&)> onFailed) {
  const uint32_t taskId = TaskIdOf(taskData.get());
  ClaimTaskReward<Network::CarromGetTaskRewardRequest, Network::CarromGetTaskRewardResponse>(
      _backendConnection, taskId, _life,
      [this, taskId, taskData] {
        // The captured `taskData` keeps the task alive until the answer arrives, so its prize can
        // still be read.
        if (auto prize = taskData ? taskData->GetPrize() : nullptr; prize && _playerStats) AddGrantedPrizes(*_playerStats, prize.get());
        if (_dailyTaskContext) _dailyTaskContext->RemoveTask(taskId);
      },
      std::move(onComplete), std::move(onFailed));
  // Sent whatever becomes of the claim: it records the press, not a granted reward.
  Statistic::Send(LogKeys::tasksPopupClick, "reward_button", std::to_string(taskId));
}

// The super prize's request: the game type's own address; a missing or unsuccessful answer fails
// the task.
engine::Routine MiniGameDailyTaskService::CollectSuperPrizeRequest(BackendConnection* backend, std::string gameType,
                                                                   Merovint::Utils::ProgressStatePtr state) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::CarromGetSuperPrizeResponse>>(1);
  if (backend) {
    Network::CarromGetSuperPrizeRequest prize;
    prize.gametype = gameType;
    // The routine is static and holds its own copy of the game type, so it touches no member of
    // the service after the wait.
    co_await backend->SendServerRequestAsync<Network::CarromGetSuperPrizeRequest, Network::CarromGetSuperPrizeResponse>(child, prize);
  }
  // Without a backend nothing was sent, and that ends in the same failure as a missing or failed
  // answer.
  if (!backend || child->isFailed() || !child->result()) {
    Logg::LogError("DailyReward receiving prize error!");
    state->OnFailed("DailyReward receiving prize error!");
  }
}

void MiniGameDailyTaskService::CollectSuperPrize(std::function<void()> onComplete) {
  BackendConnection* backend = _backendConnection;
  std::weak_ptr<char> life = _life;
  auto request = std::make_shared<Merovint::Utils::FunctionalTask>(
      [backend, gameType = _gameType](Merovint::Utils::ProgressStatePtr state) {
        return CollectSuperPrizeRequest(backend, gameType, std::move(state));
      });
  request->Start(
      [this, life, onComplete = std::move(onComplete)] {
        // `this` may be used only after this check; if the service went away during the request,
        // even `onComplete` is not called.
        if (life.expired()) return;
        if (_dailyTaskContext) _dailyTaskContext->SetRewardCollected(true);
        if (_info && _info->superPrize && _playerStats) AddGrantedPrizes(*_playerStats, _info->superPrize.get());
        if (onComplete) onComplete();
      },
      nullptr, nullptr);
}

}  // namespace Vorl
