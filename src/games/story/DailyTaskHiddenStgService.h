#pragma once
// The story's hidden quests, one a scene: the list from the story's configuration and the
// server's progress pushes; a quest done is announced (`onQuestCompleted`) so the story can end
// its scene. The active quest's hints and conditions steer the room's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "data/config/IHintInfoProvider.h"

namespace Vorl {

class DailyTaskContext;
namespace Config {
class IDailyTaskShortData;
struct SaveTheGirlDailyTaskHiddenData;
}  // namespace Config
namespace Network {
class BackendConnection;
namespace Events {
struct SaveTheGirlDailyTaskProgressEvent;
}
}  // namespace Network

class DailyTaskHiddenStgService : public TaskListHintInfoProvider {
 public:
  DailyTaskHiddenStgService();
  ~DailyTaskHiddenStgService() override;
  DailyTaskHiddenStgService(const DailyTaskHiddenStgService&) = delete;
  DailyTaskHiddenStgService& operator=(const DailyTaskHiddenStgService&) = delete;

  Utils::Event<> onStatusUpdate;
  Utils::Event<> onChangeActiveTask;
  Utils::Event<> onChangeActiveTaskProgress;
  // Leaves the room when a task takes the player elsewhere; set and cleared by the room screen.
  std::function<void()> exitRoomAction;
  // Opens the task-complete dialog (the app's, handed in); none: no dialog.
  std::function<void(uint32_t taskId)> showTaskCompleteDialog;

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  void Initialize();
  void Clear();

  // The task the player is doing in rooms; none until one is chosen.
  const std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData>& GetActiveTask() const { return _activeTask; }
  // The configured task with that task's id becomes the active one (none without a match or
  // without a task), and the change is announced.
  void SetTask(const Config::IDailyTaskShortData* task);
  const Config::IHintInfo* hintInfo() const override;
  std::string GetStatisticPlc() const override;
  DailyTaskContext* dailyTaskContext() const { return _dailyTaskContext.get(); }
  void ExitRoom() {
    if (exitRoomAction) exitRoomAction();
  }
  void OpenTaskCompleteDialog(uint32_t taskId);
  // `taskId`: the task just done (0: none in particular).
  void CheckShowTaskCompleteDialog(uint32_t taskId = 0);
  void UpdateTaskData(const Network::Events::SaveTheGirlDailyTaskProgressEvent& data);

 private:
  void InitDailyTaskContext();
  void OnTaskCompleted(uint32_t taskId);
  void OnProgressUpdate(uint32_t taskId);

  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData> _activeTask;
  std::unique_ptr<Config::IHintInfo> _hint;
  bool _listening = false;
};

}  // namespace Vorl
