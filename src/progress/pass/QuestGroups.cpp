/*
 * Owns the quest groups by type and runs reward collection for them. BuildGroups creates a group
 * per config entry and forwards its events to the virtual hooks; Unsubscribe undoes that before a
 * group is destroyed. A group's collect function leads to GetTaskReward, which sends the derived
 * class's request and applies the prize when it succeeds. _collecting and _session decide whether
 * a press or an answer still counts.
 */
#include "progress/pass/QuestGroups.h"
#include "data/player/GrantedPrizes.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"

namespace Vorl {

QuestGroups::~QuestGroups() { ClearGroups(); }

MultiQuestContextService* QuestGroups::GetDailyTaskContextService(DailyTaskType type) const {
  auto it = _dailyTaskContextServices.find(type);
  return it == _dailyTaskContextServices.end() ? nullptr : it->second.get();
}

DailyTaskContext* QuestGroups::GetDailyTaskContext(DailyTaskType type) const {
  auto* group = GetDailyTaskContextService(type);
  return group ? group->context() : nullptr;
}

// Follows _order, not the map, whose iteration is sorted by type.
std::vector<MultiQuestContextService*> QuestGroups::multiQuestContextServices() const {
  std::vector<MultiQuestContextService*> out;
  for (DailyTaskType type : _order)
    if (auto* group = GetDailyTaskContextService(type)) out.push_back(group);
  return out;
}

int QuestGroups::GetDailyTasksCompleteCount(DailyTaskType type) const {
  auto* list = GetDailyTaskContext(type);
  return list ? list->completedCount() : 0;
}

void QuestGroups::BuildGroups(ConfigFunction getConfig, ShowTaskDialog showDialog) {
  const auto config = getConfig ? getConfig() : nullptr;
  // Returns before touching anything, so groups built earlier stay.
  if (!config || config->questGroups.empty()) return;
  auto collect = [this](const TaskDataPtr& data, std::function<void()> done, std::function<void(const std::string&)> failed) {
    GetTaskReward(data, std::move(done), QuestRewardRoutine(), std::move(failed));
  };
  for (const auto& info : config->questGroups) {
    auto group = std::make_unique<MultiQuestContextService>(config->tasksData(), info, collect, showDialog, getConfig);
    group->onChangeActiveTask.Add({this, &QuestGroups::OnGroupActiveQuest});
    group->onChangeActiveTaskProgress.Add({this, &QuestGroups::OnGroupActiveQuestProgress});
    group->onChangedQuestCount.Add({this, &QuestGroups::OnGroupQuestCount});
    // For types A, B, A the third entry replaces the first in the map while _order stays A, B. The
    // old group is unsubscribed here because the assignment below destroys it.
    if (auto old = _dailyTaskContextServices.find(info.type); old != _dailyTaskContextServices.end()) Unsubscribe(*old->second);
    else _order.push_back(info.type);
    _dailyTaskContextServices[info.type] = std::move(group);
  }
}

void QuestGroups::Unsubscribe(MultiQuestContextService& group) {
  group.onChangeActiveTask.Remove({this, &QuestGroups::OnGroupActiveQuest});
  group.onChangeActiveTaskProgress.Remove({this, &QuestGroups::OnGroupActiveQuestProgress});
  group.onChangedQuestCount.Remove({this, &QuestGroups::OnGroupQuestCount});
  group.Clear();
}

void QuestGroups::ClearGroups() {
  for (auto& [type, group] : _dailyTaskContextServices) Unsubscribe(*group);
  _dailyTaskContextServices.clear();
  _order.clear();
  _collecting.clear();
}

void QuestGroups::GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete, RewardRoutine routine,
                                std::function<void(const std::string&)> onFailed) {
  if (!taskData || !routine) return;
  const auto key = std::make_pair(TaskTypeOf(taskData.get()), TaskIdOf(taskData.get()));
  // A second press while the request is on its way ends here, and neither of its callbacks is
  // called.
  if (!_collecting.insert(key).second) return;
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [routine, taskData](Merovint::Utils::ProgressStatePtr state) { return routine(std::move(state), taskData); });
  const uint64_t session = _session;
  task->onCompleted.Add([this, key, taskData, session, onComplete = std::move(onComplete)] {
    // A logout since the request has raised _session, so a late answer grants no prize and calls
    // nothing.
    if (session != _session) return;
    _collecting.erase(key);
    if (auto* s = ShortDataOf(taskData.get())) s->SetRewardCollected(true);
    // The prize is granted and the quest taken off its list before onComplete, so the callback
    // sees the final state.
    if (_playerStats) AddGrantedPrizes(*_playerStats, taskData->GetPrize().get());
    if (auto* list = GetDailyTaskContext(key.first)) list->RemoveTask(key.second);
    if (onComplete) onComplete();
  });
  auto refused = [this, key, session, onFailed = std::move(onFailed)](const std::string& error) {
    if (session != _session) return;
    // Frees the key so the reward can be asked for again after a failure.
    _collecting.erase(key);
    if (onFailed) onFailed(error);
  };
  task->AddFailedHandler(refused);
  // Started after both handlers are attached, so an answer that comes at once still reaches them.
  task->Start();
  Statistic::Send("tasks_popup_click", "reward_button", std::to_string(key.second));
}

}  // namespace Vorl
