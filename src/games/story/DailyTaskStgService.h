#pragma once
// The story's energy-mode tasks: the list from the story's configuration, the server's progress
// pushes and added tasks, rewards collected by request (energy among them), and the task the
// player chose to pursue (its hints and conditions steer the room's).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "data/config/IHintInfoProvider.h"

namespace Vorl {

class DailyTaskContext;
class PlayerStats;
namespace Config {
class IDailyTaskData;
class IDailyTaskShortData;
struct SaveTheGirlDailyTaskData;
}  // namespace Config
namespace Network {
class BackendConnection;
namespace Events {
struct SaveTheGirlDailyTaskProgressEvent;
struct StgAddQuests;
}  // namespace Events
}  // namespace Network

class DailyTaskStgService : public TaskListHintInfoProvider {
 public:
  DailyTaskStgService();
  ~DailyTaskStgService() override;
  DailyTaskStgService(const DailyTaskStgService&) = delete;
  DailyTaskStgService& operator=(const DailyTaskStgService&) = delete;

  Utils::Event<> onStatusUpdate;
  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onChangeActiveTask;
  Utils::Event<> onChangeActiveTaskProgress;
  // Leaves the room when a task takes the player elsewhere; set and cleared by the room screen.
  std::function<void()> exitRoomAction;
  // Opens the task-complete dialog (the app's, handed in); none: no dialog.
  std::function<void(uint32_t taskId)> showTaskCompleteDialog;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats);
  // Follows the pushes and builds the list from the configuration (the last list stays when the
  // configuration has none).
  void Initialize();
  // Drops the push listeners; the list and the active task stay.
  void Clear();

  // The task the player is doing in rooms; none until one is chosen.
  const std::shared_ptr<Config::SaveTheGirlDailyTaskData>& GetActiveTask() const { return _activeTask; }
  // The configured task with that task's id becomes the active one (none without a match or
  // without a task), and the change is announced.
  void SetTask(const Config::IDailyTaskShortData* task);
  const Config::IHintInfo* hintInfo() const override;
  std::string GetStatisticPlc() const override;
  DailyTaskContext* dailyTaskContext() const { return _dailyTaskContext.get(); }
  // Tasks whose reward waits.
  int dailyTasksCompleteCount() const;
  void ExitRoom() {
    if (exitRoomAction) exitRoomAction();
  }
  void OpenTaskCompleteDialog(uint32_t taskId);
  // `taskId`: the task just done (0: none in particular).
  void CheckShowTaskCompleteDialog(uint32_t taskId = 0);

  // Collects a task's reward: once the server took it, its prize is the player's and the task
  // leaves the list.
  void GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed);
  void UpdateTaskData(const Network::Events::SaveTheGirlDailyTaskProgressEvent& data);
  void OnQuestsAdded(const Network::Events::StgAddQuests& data);

 private:
  void InitDailyTaskContext();
  void OnTaskCompleted(uint32_t taskId);
  void OnProgressUpdate(uint32_t taskId);

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  std::shared_ptr<Config::SaveTheGirlDailyTaskData> _activeTask;
  std::unique_ptr<Config::IHintInfo> _hint;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
