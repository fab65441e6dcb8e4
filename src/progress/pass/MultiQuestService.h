#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "core/reactive/Event.h"
#include <cstddef>

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class MultiQuestService {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _modulesController = modulesController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  Utils::Event<> onChangeActiveQuest;
  Utils::Event<> onChangeActiveQuestProgress;
  Utils::Event<> onChangedQuestCount;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
