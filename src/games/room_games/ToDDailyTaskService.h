#pragma once
// The truth-or-dare task list: the module's tasks, advanced and extended by the server's pushes,
// the task the room's mini panel shows (the voters' task while the others vote on an answer, a
// regular one otherwise), and the rewards collected through the server.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "data/config/IHintInfoProvider.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/IToDTaskList.h"

namespace Vorl {

class PlayerStats;
namespace Config {
struct ToDDailyTaskData;
class IDailyTaskShortData;
}  // namespace Config
namespace Network {
class BackendConnection;
namespace Events {
struct ToDTaskProgress;
struct ToDAddQuests;
}  // namespace Events
}  // namespace Network

class ToDDailyTaskService : public TaskListHintInfoProvider, public IToDTaskList {
 public:
  // The task offered to the players who vote on another player's answer.
  static constexpr uint32_t kVoteTaskId = 22;

  ToDDailyTaskService();
  ~ToDDailyTaskService();
  ToDDailyTaskService(const ToDDailyTaskService&) = delete;
  ToDDailyTaskService& operator=(const ToDDailyTaskService&) = delete;

  // `isOwnTarget` tells whether the bottle chose the signed-in player this round.
  void SetupDependencies(Network::BackendConnection* backend, PlayerStats* playerStats, std::function<bool()> isOwnTarget);
  // At every options load: listens to the task pushes and builds the list from the module's.
  void Initialize();
  // Stops listening; the list and the active task stay.
  void Clear();

  // onStatusUpdate is the list's (IToDTaskList); onQuestCompleted (the base's) tells the completed task's id as text.
  Utils::Event<> onChangeActiveTask;
  Utils::Event<> onChangedQuestCount;

  bool isActive() const override;
  DailyTaskContext* dailyTaskContext() const override { return _dailyTaskContext.get(); }
  int dailyTasksCompleteCount() const { return _dailyTaskContext ? _dailyTaskContext->completedCount() : 0; }
  const std::shared_ptr<Config::ToDDailyTaskData>& GetActiveTask() const { return _activeTask; }
  const Config::IHintInfo* hintInfo() const override;
  std::string GetStatisticPlc() const override;
  bool isNewTasksAvailable() const { return _isNewTasksAvailable; }
  void SetupNewTasksRead() override { _isNewTasksAvailable = false; }

  // Picks the task the room shows: after the spin (false) and during the vote on an answer (true).
  void TrySetTaskBySpinTarget(bool isVotePhase);
  void SetTask(const Config::IDailyTaskShortData* task) override;
  void GetTaskReward(const TaskDataPtr& taskData, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed);
  void OpenTaskCompleteDialog(uint32_t taskId);

  // The pushes' handlers.
  void UpdateTaskData(const Network::Events::ToDTaskProgress& event);
  void OnQuestsAdded(const Network::Events::ToDAddQuests& event);

 private:
  void BuildContext();
  void OnTaskCompleted(uint32_t taskId);
  void ForgetActiveTask();

  Network::BackendConnection* _backend = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::function<bool()> _isOwnTarget;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  std::shared_ptr<Config::ToDDailyTaskData> _activeTask;
  class ActiveHint;
  std::unique_ptr<ActiveHint> _hint;
  bool _isNewTasksAvailable = false;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
