/*
 * Connects the room quest chains to the server: it builds the groups from the module's config,
 * feeds server pushes into them and supplies the request that collects a reward. Initialize tears
 * everything down and builds it again, and runs anew when the module's config is updated.
 * SetupDependencies has to come first, since Initialize and the reward request read the pointers
 * it stores. Group storage and prize granting live in the QuestGroups base.
 */
#include "progress/pass/MultiQuestService.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::MultiQuestAddQuests;
using Network::Events::MultiQuestProgress;

MultiQuestService::MultiQuestService() = default;
MultiQuestService::~MultiQuestService() { Clear(); }

void MultiQuestService::SetupDependencies(BackendConnection* backendConnection, PlayerStats* playerStats,
                                          Config::ModulesController* modulesController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _modulesController = modulesController;
}

// Asks GameConfig each time and keeps no copy; callers must handle null.
std::shared_ptr<Config::MultiQuestsConfig> MultiQuestService::config() const {
  return GameConfig::ModuleConfig<Config::MultiQuestsConfig>();
}

bool MultiQuestService::isActive() const {
  const auto cfg = config();
  return GameConfig::ModuleEnabled<Config::MultiQuestsConfig>() && cfg && cfg->quests;
}

bool MultiQuestService::IsActive(DailyTaskType type) const {
  auto* group = GetDailyTaskContextService(type);
  return isActive() && group && group->isActive();
}

void MultiQuestService::Initialize() {
  // Without this a repeated call would register the listeners twice.
  Clear();
  ++initializeCount;
  if (!isActive()) return;
  _listening = true;
  BackendConnection::AddEventsListener<MultiQuestProgress>({this, &MultiQuestService::UpdateTaskData});
  BackendConnection::AddEventsListener<MultiQuestAddQuests>({this, &MultiQuestService::OnQuestsAdded});
  if (_modulesController) _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &MultiQuestService::OnModulesUpdated});
  BuildGroups([] { return GameConfig::ModuleConfig<Config::MultiQuestsConfig>(); }, nullptr);
  // Raised once the groups exist, so a listener can read them; with an inactive module the method
  // has already returned above.
  onReinitialize.Invoke();
}

// Removes only what was added: _listening guards the two server listeners and a nonzero id the
// module one, so it can run before Initialize and more than once.
void MultiQuestService::Clear() {
  if (_listening) {
    _listening = false;
    BackendConnection::RemoveListener<MultiQuestProgress>({this, &MultiQuestService::UpdateTaskData});
    BackendConnection::RemoveListener<MultiQuestAddQuests>({this, &MultiQuestService::OnQuestsAdded});
  }
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  _modulesRegistration = 0;
  ClearGroups();
}

void MultiQuestService::ClearForLogout() {
  Clear();
  // Answers to reward requests from before the logout carry the old number and are dropped in
  // GetTaskReward. Clear alone leaves the number as it is, so a config update doesn't discard a
  // pending reward.
  ++_session;
}

void MultiQuestService::OnModulesUpdated(const std::vector<std::string>& keys) {
  if (std::find(keys.begin(), keys.end(), "multi_quests") != keys.end()) Initialize();
}

void MultiQuestService::UpdateTaskData(const MultiQuestProgress& event) {
  if (!config()) return;
  if (auto* list = GetDailyTaskContext(event.type)) list->UpdateSingleTaskData(event);
}

void MultiQuestService::OnQuestsAdded(const MultiQuestAddQuests& event) {
  const auto cfg = config();
  std::vector<std::shared_ptr<Config::MultiDailyTaskData>> tasks;
  for (const auto& t : event.tasks) tasks.push_back(std::make_shared<Config::MultiDailyTaskData>(t));
  if (cfg) cfg->AddTasks(tasks);
  const auto records = Config::TasksDataOf(std::optional<std::vector<std::shared_ptr<Config::MultiDailyTaskData>>>(tasks));
  for (auto* group : multiQuestContextServices()) group->AddDailyTasksData(records);
}

void MultiQuestService::OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&,
                                    int roomPlayType) {
  // A play type other than 0 or 1, say 2, yields the default value, which stands for no group and
  // ends the call.
  const DailyTaskType type = roomPlayType == 0 ? DailyTaskType::MultiBottleRoom
                             : roomPlayType == 1 ? DailyTaskType::MultiToDRoom
                                                 : DailyTaskType{};
  if (type == DailyTaskType{}) return;
  if (auto* group = GetDailyTaskContextService(type)) group->TrySetActiveTask();
}

QuestGroups::RewardRoutine MultiQuestService::QuestRewardRoutine() {
  return [backend = _backendConnection](Merovint::Utils::ProgressStatePtr state, const TaskDataPtr& task) -> engine::Routine {
    const std::string error = "Can't Get Task Reward";
    if (!backend) {
      state->OnFailed(error);
      co_return;
    }
    Network::MultiQuestGetTaskRewardRequest request;
    // backend and task are read before the wait; the code after it uses only state, child and
    // error, which belong to the coroutine itself, so it doesn't depend on the closure or on the
    // referenced pointer.
    request.id = TaskIdOf(task.get());
    auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::MultiQuestGetTaskRewardResponse>>(1);
    co_await backend->SendServerRequestAsync<Network::MultiQuestGetTaskRewardRequest, Network::MultiQuestGetTaskRewardResponse>(
        child, request);
    // Three outcomes count as failure: the request failed, it brought no result, or the server
    // answered with success false.
    if (child->isFailed() || !child->result() || !child->result()->success) {
      Logg::LogError(error);
      state->OnFailed(error);
    }
  };
}

}  // namespace Vorl
