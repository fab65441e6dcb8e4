#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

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

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  EventContestController* _eventContestController = nullptr;
};

}  // namespace Vorl
