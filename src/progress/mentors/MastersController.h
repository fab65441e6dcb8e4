#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "progress/mentors/DailyTaskMastersService.h"
#include <cstddef>

#include <optional>
#include "core/reactive/Event.h"

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class MastersController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The padawans' quests; the room follows them while it is shown.
  DailyTaskMastersService dailyTaskMastersService;

  // Off until the masters feature reads its module; the count is none without its daily tasks.
  bool isEnabled() const { return enabled; }
  bool enabled = false;
  // The masters' daily-task list count; none without that list.
  std::optional<int> dailyTaskCount() const { return dailyTasks; }
  std::optional<int> dailyTasks;
  Utils::Event<int> onQuestsCountChanged;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
