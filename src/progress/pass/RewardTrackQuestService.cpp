#include "progress/pass/RewardTrackQuestService.h"

#include "analytics/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"
#include "ui/facade/VorlUI.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::MultiQuestAddQuests;
using Network::Events::MultiQuestProgress;

namespace {
std::shared_ptr<Config::MultiQuestsConfig> TrackQuests() {
  const auto config = GameConfig::ModuleConfig<Config::RewardTrackConfig>();
  return config ? config->questsConfig : nullptr;
}
}  // namespace

RewardTrackQuestService::RewardTrackQuestService(BackendConnection* backendConnection, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

RewardTrackQuestService::~RewardTrackQuestService() { Clear(); }

std::shared_ptr<Config::MultiQuestsConfig> RewardTrackQuestService::questsConfig() const { return TrackQuests(); }

bool RewardTrackQuestService::isActive() const {
  const auto quests = TrackQuests();
  return GameConfig::ModuleEnabled<Config::RewardTrackConfig>() && quests && quests->quests;
}

bool RewardTrackQuestService::IsActive(DailyTaskType type) const {
  auto* group = GetDailyTaskContextService(type);
  return isActive() && group && group->isActive();
}

Profile* RewardTrackQuestService::GetProfile() const { return _playerStats ? &_playerStats->profile() : nullptr; }

void RewardTrackQuestService::Initialize() {
  Clear();
  if (!isActive()) return;
  _listening = true;
  BackendConnection::AddEventsListener<MultiQuestProgress>({this, &RewardTrackQuestService::UpdateTaskData});
  BackendConnection::AddEventsListener<MultiQuestAddQuests>({this, &RewardTrackQuestService::OnQuestsAdded});
  BuildGroups(TrackQuests, [this](DailyTaskType type) { OpenDailyTaskDialog(type); });
  if (onReinitialize) onReinitialize();
}

void RewardTrackQuestService::Clear() {
  if (_listening) {
    _listening = false;
    BackendConnection::RemoveListener<MultiQuestProgress>({this, &RewardTrackQuestService::UpdateTaskData});
    BackendConnection::RemoveListener<MultiQuestAddQuests>({this, &RewardTrackQuestService::OnQuestsAdded});
  }
  ClearGroups();
}

void RewardTrackQuestService::ClearForLogout() {
  Clear();
  ++_session;
}

void RewardTrackQuestService::UpdateTaskData(const MultiQuestProgress& event) {
  if (auto* list = GetDailyTaskContext(event.type)) list->UpdateSingleTaskData(event);
}

void RewardTrackQuestService::OnQuestsAdded(const MultiQuestAddQuests& event) {
  std::vector<std::shared_ptr<Config::MultiDailyTaskData>> tasks;
  for (const auto& t : event.tasks) tasks.push_back(std::make_shared<Config::MultiDailyTaskData>(t));
  const auto records = Config::TasksDataOf(std::optional<std::vector<std::shared_ptr<Config::MultiDailyTaskData>>>(tasks));
  for (auto* group : multiQuestContextServices()) {
    group->RemoveTasks(records);
    group->AddDailyTasksData(records);
  }
  if (onReinitialize) onReinitialize();
}

void RewardTrackQuestService::OpenDailyTaskDialog(DailyTaskType type) {
  if (!UI::VorlUI::hasInstance()) return;
  const auto tab = type == DailyTaskType::RewardTrackSpace ? FeatureDialogs::DailyTaskTabPanel::RewardTrackSpace
                                                          : FeatureDialogs::DailyTaskTabPanel::RewardTrackOcean;
  UI::VorlUI::instance()->ShowTaskListDialog({}, "fromAutoShow", static_cast<int32_t>(tab), 1);
}

QuestGroups::RewardRoutine RewardTrackQuestService::QuestRewardRoutine() {
  return [backend = _backendConnection](Merovint::Utils::ProgressStatePtr state, const TaskDataPtr& task) -> engine::Routine {
    const std::string error = "DailyReward receiving prize error! TASK ID = " + std::to_string(TaskIdOf(task.get()));
    if (!backend) {
      state->OnFailed(error);
      co_return;
    }
    Network::DailyTaskRewardRequest request;
    request.id = TaskIdOf(task.get());
    request.type = TaskTypeOf(task.get());
    auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::DailyTaskRewardResponse>>(1);
    co_await backend->SendServerRequestAsync<Network::DailyTaskRewardRequest, Network::DailyTaskRewardResponse>(child, request);
    if (child->isFailed() || !child->result() || !child->result()->success) {
      Logg::LogError(error);
      state->OnFailed(error);
    }
  };
}

void RewardTrackQuestService::CollectDailyTaskSuperReward(std::function<void()> onComplete, DailyTaskType type) {
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [backend = _backendConnection, type](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        const std::string error = "DailyReward receiving prize error!";
        if (!backend) {
          state->OnFailed(error);
          co_return;
        }
        Network::DailyTaskSuperPrizeRequest request;
        request.type = type;
        auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::DailyTaskSuperPrizeResponse>>(1);
        co_await backend->SendServerRequestAsync<Network::DailyTaskSuperPrizeRequest, Network::DailyTaskSuperPrizeResponse>(child, request);
        if (child->isFailed() || !child->result() || !child->result()->success) {
          Logg::LogError(error);
          state->OnFailed(error);
        }
      });
  const uint64_t session = _session;
  task->onCompleted.Add([this, type, session, onComplete = std::move(onComplete)] {
    if (session != _session) return;
    if (onComplete) onComplete();
    auto* group = GetDailyTaskContextService(type);
    if (!group) return;
    group->context()->SetRewardCollected(true);
    group->context()->UpdateStatus();
    if (_playerStats) _playerStats->AddPrizesBasic(group->questsGroupInfo().superPrize.get());
  });
  task->Start();
}

}  // namespace Vorl
