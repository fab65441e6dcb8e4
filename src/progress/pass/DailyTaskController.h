#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <functional>
#include <cstddef>

#include <cstdint>
#include <string>
#include <vector>

namespace Vorl {

class EventContestController;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class DailyTaskController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         EventContestController* eventContestController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _eventContestController = eventContestController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  EventContestController* eventContestController() const { return _eventContestController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The task target opener leaves the room before it opens a target elsewhere; set and cleared by
  // the room screen.
  std::function<void()> targetsExitRoomAction;

  // The daily tasks the task buttons add to the player's own (written by the task list).
  int32_t dailyTasksCount = 0;
  // Opens the gift and collection shop for a task at a UI target; kept until the task screens
  // that host the shop exist.
  void OpenGiftCollectionShop(const std::string& uiTarget) { shopTargets.push_back(uiTarget); }
  std::vector<std::string> shopTargets;

  // Checks the daily lists' own finished tasks (none until the tasks feature).
  void CheckTasksDialog() { ++tasksDialogChecks; }
  size_t tasksDialogChecks = 0;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  EventContestController* _eventContestController = nullptr;
};

}  // namespace Vorl
