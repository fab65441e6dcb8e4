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

namespace Vorl {

namespace Events = Network::Events;
using Network::BackendConnection;

Config::MastersDailyTaskData* MastersDataOf(const DailyTask& task) {
  const auto* view = dynamic_cast<const Config::DailyTaskView<Config::MastersDailyTaskData>*>(task.taskData().get());
  return view ? view->task().get() : nullptr;
}

uint64_t PadawanIdOf(const DailyTask& task) {
  const auto* data = MastersDataOf(task);
  return data && data->padawanProfile ? data->padawanProfile->userId : 0;
}

DailyTaskMastersService::DailyTaskMastersService() = default;

DailyTaskMastersService::~DailyTaskMastersService() { Clear(); }

void DailyTaskMastersService::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

void DailyTaskMastersService::Initialize() {
  Clear();
  BackendConnection::AddEventsListener<Events::PadawanQuestAppeared>({this, &DailyTaskMastersService::OnQuestsAppeared});
  BackendConnection::AddEventsListener<Events::MastersDailyTaskProgressEvent>({this, &DailyTaskMastersService::UpdateTaskData});
  _listening = true;
  InitDailyTaskContext();
}

void DailyTaskMastersService::Clear() {
  if (!_listening) return;
  BackendConnection::RemoveListener<Events::PadawanQuestAppeared>({this, &DailyTaskMastersService::OnQuestsAppeared});
  BackendConnection::RemoveListener<Events::MastersDailyTaskProgressEvent>({this, &DailyTaskMastersService::UpdateTaskData});
  _listening = false;
}

void DailyTaskMastersService::InitDailyTaskContext() {
  auto config = GameConfig::ModuleConfig<Config::MastersConfig>();
  auto records = config ? config->tasksData() : std::nullopt;
  // A module without a quest list keeps the list the app already has.
  if (!records) return;
  // The list is refilled in place: panels on screen hold it and stay subscribed to it.
  if (_dailyTaskContext) _dailyTaskContext->UpdateDailyTasksData(records);
  else MakeContext(records);
  _dailyTaskContext->UpdateStatus();
}

void DailyTaskMastersService::MakeContext(const TaskDataList& records) {
  std::weak_ptr<char> life = _life;
  _dailyTaskContext = std::make_unique<DailyTaskContext>(
      records, DailyTaskType::Masters,
      [this, life](const TaskDataPtr& data, std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
        if (!life.expired()) GetTaskReward(data, std::move(onComplete), std::move(onFailed));
      },
      nullptr);
}

void DailyTaskMastersService::UpdateTaskData(const Events::MastersDailyTaskProgressEvent& data) {
  if (_dailyTaskContext) _dailyTaskContext->UpdateSingleTaskData(data);
}

void DailyTaskMastersService::GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete,
                                            std::function<void(const std::string&)> onFailed) {
  const uint32_t taskId = TaskIdOf(taskData.get());
  auto task = _dailyTaskContext ? _dailyTaskContext->FindTask(taskId) : nullptr;
  const Config::MastersDailyTaskData* masters = task ? MastersDataOf(*task) : nullptr;
  Statistic::Send("masters_quest_button_pressed", "getReward", masters ? std::to_string(masters->taskIdStat) : "",
                  masters && masters->padawanProfile ? std::to_string(masters->padawanProfile->userId) : "");
  BackendConnection* backend = _backendConnection;
  std::weak_ptr<char> life = _life;
  auto request = std::make_shared<Merovint::Utils::FunctionalTask>([backend, taskId](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<Network::MastersGetTaskRewardResponse>>(1);
    if (!backend) {
      child->OnFailed("Can't Get Task Reward");
      co_return;
    }
    Network::MastersGetTaskRewardRequest reward;
    reward.taskId = taskId;
    co_await backend->SendServerRequestAsync<Network::MastersGetTaskRewardRequest, Network::MastersGetTaskRewardResponse>(child, reward);
    // A refused answer (success false included) fails the request, and so the reward's task.
  });
  request->onFailed += [](const std::string& error) { Logg::LogError("Can't Get Task Reward: " + error); };
  request->Start(
      [this, life, taskId, taskData, onComplete = std::move(onComplete)] {
        if (life.expired()) return;
        if (auto prize = taskData ? taskData->GetPrize() : nullptr; prize && _playerStats) AddGrantedPrizes(*_playerStats, prize.get());
        if (_dailyTaskContext) _dailyTaskContext->RemoveTask(taskId);
        if (auto config = GameConfig::ModuleConfig<Config::MastersConfig>()) config->RemoveTask(taskId);
        if (onComplete) onComplete();
      },
      [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      },
      [onFailed](int32_t, const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

bool DailyTaskMastersService::IsFirstQuestForUniquePadawan(uint64_t padawanId) const {
  if (!_dailyTaskContext) return true;
  int running = 0;
  for (const auto& task : _dailyTaskContext->dailyTasks())
    if (task && PadawanIdOf(*task) == padawanId && task->status() == DailyTaskStatus::inProgress) ++running;
  return running < 2;
}

void DailyTaskMastersService::OnQuestsAppeared(const Events::PadawanQuestAppeared& data) {
  if (!data.quest) return;
  auto config = GameConfig::ModuleConfig<Config::MastersConfig>();
  if (config) config->AddTask(data.quest);
  const TaskDataList added = Config::TasksDataOf(std::optional<std::vector<std::shared_ptr<Config::MastersDailyTaskData>>>({data.quest}));
  // The first quest of a run whose module came without a list starts the list.
  if (!_dailyTaskContext) MakeContext(added);
  else _dailyTaskContext->AddDailyTasksData(added);
  _dailyTaskContext->UpdateStatus();
  auto task = _dailyTaskContext->FindTask(data.quest->taskId);
  if (!task) return;
  onQuestAdded.Invoke(task, IsFirstQuestForUniquePadawan(PadawanIdOf(*task)));
}

}  // namespace Vorl
