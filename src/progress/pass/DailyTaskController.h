#pragma once
// The daily tasks: the regular list with its super prize and the event-contest chain, both built
// from module "daily_quests", fed by the server's progress and switch pushes and reloaded when the
// day ends.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "data/player/DailyTaskContext.h"

namespace Vorl {

class EventContestController;
class PlayerStats;
namespace Network {
class BackendConnection;
struct DailyTaskRewardResponse;
namespace Events {
struct DailyTaskProgress;
struct DailyTaskSwitch;
}  // namespace Events
}  // namespace Network
namespace Config {
struct DailyTaskConfig;
}

// The daily tasks' three requests, each the whole progress of a task.
class DailyTaskNetService {
 public:
  explicit DailyTaskNetService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}
  engine::Routine CollectReward(Merovint::Utils::ProgressStatePtr state, TaskDataPtr taskData,
                                std::shared_ptr<std::shared_ptr<Network::DailyTaskRewardResponse>> answer);
  engine::Routine CollectSuperReward(Merovint::Utils::ProgressStatePtr state, DailyTaskType type);
  engine::Routine ReloadModule(Merovint::Utils::ProgressStatePtr state);

 private:
  Network::BackendConnection* _backendConnection;
};

class DailyTaskController : public IDailyTaskController {
 public:
  DailyTaskController();
  ~DailyTaskController() override;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         EventContestController* eventContestController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  EventContestController* eventContestController() const { return _eventContestController; }

  void Initialize();
  void Clear();
  // What belongs to the account that logged out: its lists, its count and its waits.
  void ClearForLogout();

  // Raised after every status pass over the lists.
  Utils::Event<> onStatusUpdate;
  // The day ended; raised before the reload.
  Utils::Event<> onFinishDay;

  bool isEnabled() const;
  int GetLeftTimer() const;
  // The local time (Unix seconds) when the day's tasks end.
  int64_t GetFinishTime() const;
  DailyTaskContext* GetDailyTaskContext(DailyTaskType type) const override;
  bool isHaveUndoneQuests() const;
  bool isHaveUndoneEventQuests() const;
  bool isRegularQuestEnabled() const;
  bool isEventContestQuestEnabled() const;
  void DailyTaskCountUpdate(int32_t count) { _dailyTasksCount = count; }
  // The shown daily tasks for the lobby's counter.
  int32_t dailyTasksCount() const { return _dailyTasksCount; }
  bool isX2Active() const override;
  Profile* GetProfile() const override;

  // The list's collect callback; a task whose request is on its way is not sent again (a second
  // ask of it hears nothing). `onFailed` hears a refusal.
  void CollectTaskReward(const TaskDataPtr& taskData, std::function<void()> onCompleted,
                         std::function<void(const std::string&)> onFailed = nullptr);
  bool IsCollecting(DailyTaskType type, uint32_t taskId) const { return _collecting.count({type, taskId}) > 0; }
  void OpenDailyTaskDialog(DailyTaskType type);
  void CollectDailyTaskSuperReward(std::function<void()> onComplete, DailyTaskType type) override;
  void CheckTasksDialog();
  // Opens the gift and collection shop for a task at a UI target.
  void OpenGiftCollectionShop(const std::string& uiTarget) { shopTargets.push_back(uiTarget); }
  std::vector<std::string> shopTargets;

  // The task target opener leaves the room before it opens a target elsewhere; set and cleared by
  // the room screen.
  std::function<void()> targetsExitRoomAction;
  // How often Initialize and the start-up check ran.
  size_t initializeCount = 0;
  size_t tasksDialogChecks = 0;

 private:
  int32_t _dailyTasksCount = 0;
  void OnDailyTaskSwitch(const Network::Events::DailyTaskSwitch& event);
  void UpdateTaskData(const Network::Events::DailyTaskProgress& event);
  void DailyTaskEventSwitch(uint32_t nextTaskId, const std::string& title, const std::string& description);
  void Recount();
  void StatusPass();
  engine::Routine UpdateFullTasksTimer(uint64_t session);
  std::shared_ptr<Config::DailyTaskConfig> config() const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  EventContestController* _eventContestController = nullptr;
  std::unique_ptr<DailyTaskNetService> _netService;
  std::map<DailyTaskType, std::unique_ptr<DailyTaskContext>> _dailyTaskContexts;
  engine::RoutineHandle _updateFullTasksTimer;
  std::set<std::pair<DailyTaskType, uint32_t>> _collecting;
  bool _listening = false;
  // Bumped at logout: answers of the last account's requests change nothing.
  uint64_t _session = 0;
};

}  // namespace Vorl
