#pragma once
// The retro store of earlier seasons' goods. Only what the composition root hands it so far.

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class RetroStoreService {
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

  // Off until the retro store's module record is read.
  bool isEnabled() const { return false; }
 private:
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
