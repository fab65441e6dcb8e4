#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "core/reactive/Event.h"
#include <cstddef>

#include <string>

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class WinStreakService {
 public:
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  Utils::Event<> onUpdated;

  // The streak's dialogs follow its state, which the win-streak feature reads; none until then.
  void ShowWinStreakStartDialog(const std::string& plc) { (void)plc; }
  void CheckPreviousTourDialog() {}

 private:
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
