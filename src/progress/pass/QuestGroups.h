#pragma once
// Quest groups of one quest configuration: one group list (with its active quest) per configured
// group, in configuration order, a later group of a kind replacing an earlier one. The room quest
// chains and the reward tracks' task lists both keep their groups here; each sends its own reward
// request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "progress/pass/MultiQuestContextService.h"

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class QuestGroups {
 public:
  virtual ~QuestGroups();

  MultiQuestContextService* GetDailyTaskContextService(DailyTaskType type) const;
  DailyTaskContext* GetDailyTaskContext(DailyTaskType type) const;
  std::vector<MultiQuestContextService*> multiQuestContextServices() const;
  int GetDailyTasksCompleteCount(DailyTaskType type) const;

 protected:
  using ConfigFunction = MultiQuestContextService::ConfigFunction;
  // The request that pays one quest; the answer's success flag decides.
  using RewardRoutine = std::function<engine::Routine(Merovint::Utils::ProgressStatePtr, const TaskDataPtr&)>;

  void BuildGroups(ConfigFunction getConfig, ShowTaskDialog showDialog);
  void ClearGroups();
  // The reward of a quest: the request, then the prize, the quest out of its list and `onComplete`;
  // a quest whose request is on its way is not sent again.
  void GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete, RewardRoutine routine,
                     std::function<void(const std::string&)> onFailed = nullptr);
  virtual RewardRoutine QuestRewardRoutine() = 0;
  virtual void OnGroupActiveQuest() {}
  virtual void OnGroupActiveQuestProgress() {}
  virtual void OnGroupQuestCount() {}

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::vector<DailyTaskType> _order;
  std::map<DailyTaskType, std::unique_ptr<MultiQuestContextService>> _dailyTaskContextServices;
  std::set<std::pair<DailyTaskType, uint32_t>> _collecting;
  uint64_t _session = 0;

 private:
  void Unsubscribe(MultiQuestContextService& group);
};

}  // namespace Vorl
