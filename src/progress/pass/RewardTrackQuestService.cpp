/*
 * Builds the reward tracks' task groups from the module config and keeps them current from two
 * server events, progress on a task and newly added tasks. Initialize clears what stood before,
 * subscribes and builds the groups; Clear undoes both and can be called at any time. Prize
 * requests go through one shared net service. The answer to a super prize request is dropped when
 * a logout has raised the session counter since it was sent.
 */
#include "progress/pass/RewardTrackQuestService.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "data/player/GrantedPrizes.h"

#include "core/reactive/FunctionalTask.h"
#include "progress/pass/DailyTaskController.h"
#include "data/config/GameConfig.h"
#include "net/records/RatingRecords.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TaskRequestsRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::MultiQuestAddQuests;
using Network::Events::MultiQuestProgress;

namespace {
// Reads the config anew at each call instead of caching it. The result is null when the module has
// no config or the config has no tasks.
std::shared_ptr<Config::MultiQuestsConfig> TrackQuests() {
  const auto config = GameConfig::ModuleConfig<Config::RewardTrackConfig>();
  return config ? config->questsConfig : nullptr;
}
}  // namespace

RewardTrackQuestService::RewardTrackQuestService(BackendConnection* backendConnection, PlayerStats* playerStats)
    : _netService(std::make_shared<DailyTaskNetService>(backendConnection)) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

RewardTrackQuestService::~RewardTrackQuestService() { Clear(); }

std::shared_ptr<Config::MultiQuestsConfig> RewardTrackQuestService::questsConfig() const { return TrackQuests(); }

bool RewardTrackQuestService::isActive() const {
  const auto quests = TrackQuests();
  return GameConfig::ModuleEnabled<Config::RewardTrackConfig>() && quests && quests->quests;
}

// Three things must hold: the module is on with tasks configured, the type has a group, and that
// group is itself active. A type without a group gives false.
bool RewardTrackQuestService::IsActive(DailyTaskType type) const {
  auto* group = GetDailyTaskContextService(type);
  return isActive() && group && group->isActive();
}

Profile* RewardTrackQuestService::GetProfile() const { return _playerStats ? &_playerStats->profile() : nullptr; }

void RewardTrackQuestService::Initialize() {
  // Clearing first keeps a repeated Initialize from registering the listeners twice.
  Clear();
  if (!isActive()) return;
  _listening = true;
  BackendConnection::AddEventsListener<MultiQuestProgress>({this, &RewardTrackQuestService::UpdateTaskData});
  BackendConnection::AddEventsListener<MultiQuestAddQuests>({this, &RewardTrackQuestService::OnQuestsAdded});
  // TrackQuests is handed over as a function, not as its result, so each call of it reads the
  // config of that moment.
  BuildGroups(TrackQuests, [this](DailyTaskType type) { OpenDailyTaskDialog(type); });
  if (onReinitialize) onReinitialize();
}

void RewardTrackQuestService::Clear() {
  // The flag pairs each removal with an earlier registration, so a second Clear, or one before
  // Initialize, removes nothing.
  if (_listening) {
    _listening = false;
    BackendConnection::RemoveListener<MultiQuestProgress>({this, &RewardTrackQuestService::UpdateTaskData});
    BackendConnection::RemoveListener<MultiQuestAddQuests>({this, &RewardTrackQuestService::OnQuestsAdded});
  }
  ClearGroups();
}

void RewardTrackQuestService::ClearForLogout() {
  Clear();
  // Raising the session makes pending super prize answers stale. Clear alone does not, so a
  // rebuild within the same login still accepts them.
  ++_session;
}

void RewardTrackQuestService::UpdateTaskData(const MultiQuestProgress& event) {
  if (auto* list = GetDailyTaskContext(event.type)) list->UpdateSingleTaskData(event);
}

void RewardTrackQuestService::OnQuestsAdded(const MultiQuestAddQuests& event) {
  std::vector<std::shared_ptr<Config::MultiDailyTaskData>> tasks;
  for (const auto& t : event.tasks) tasks.push_back(std::make_shared<Config::MultiDailyTaskData>(t));
  const auto records = Config::TasksDataOf(std::optional<std::vector<std::shared_ptr<Config::MultiDailyTaskData>>>(tasks));
  // Each group is given the whole batch. The removal has to come first, since in the other order
  // it would be aimed at the records just added.
  for (auto* group : multiQuestContextServices()) {
    group->RemoveTasks(records);
    group->AddDailyTasksData(records);
  }
  if (onReinitialize) onReinitialize();
}

void RewardTrackQuestService::OpenDailyTaskDialog(DailyTaskType type) {
  if (!UI::Openers::hasInstance()) return;
  // Any type other than Space lands on the Ocean tab.
  const auto tab = type == DailyTaskType::RewardTrackSpace ? UI::DailyTaskTabPanel::RewardTrackSpace
                                                          : UI::DailyTaskTabPanel::RewardTrackOcean;
  UI::Openers::instance()->ShowTaskListDialog({}, "fromAutoShow", static_cast<int32_t>(tab), 1);
}

QuestGroups::RewardRoutine RewardTrackQuestService::QuestRewardRoutine() {
  // The same request and answer as the daily tasks'.
  return [net = _netService](Merovint::Utils::ProgressStatePtr state, const TaskDataPtr& task) {
    // The routine shares ownership of the net service, so it does not depend on this object
    // staying alive. The answer cell is only there for the call; nothing here reads it.
    return net->CollectReward(std::move(state), task, std::make_shared<std::shared_ptr<Network::DailyTaskRewardResponse>>());
  };
}

void RewardTrackQuestService::CollectDailyTaskSuperReward(std::function<void()> onComplete, DailyTaskType type) {
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [net = _netService, type](Merovint::Utils::ProgressStatePtr state) { return net->CollectSuperReward(std::move(state), type); });
  const uint64_t session = _session;
  task->onCompleted.Add([this, type, session, onComplete = std::move(onComplete)] {
    if (session != _session) return;
    // The caller is told before the group is looked up, so it hears of the success even if a
    // config reload has removed the group.
    if (onComplete) onComplete();
    auto* group = GetDailyTaskContextService(type);
    if (!group) return;
    group->context()->SetRewardCollected(true);
    group->context()->UpdateStatus();
    if (_playerStats) AddGrantedPrizes(*_playerStats, group->questsGroupInfo().superPrize.get());
  });
  task->Start();
}

}  // namespace Vorl
