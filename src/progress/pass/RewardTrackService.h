#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "core/reactive/Event.h"
#include <cstddef>

namespace Vorl {

class PetsController;
class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class RewardTrackService {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController, PetsController* petsController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _modulesController = modulesController;
    _petsController = petsController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  PetsController* petsController() const { return _petsController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The event kind of the track whose reward changed or that completed.
  Utils::Event<int> onHasRewardUpdated;
  Utils::Event<int> onCompleted;

  // The reward track is active with quests to do (never until the reward-track feature).
  bool IsActiveWithQuests() const { return false; }
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  PetsController* _petsController = nullptr;
};

}  // namespace Vorl
