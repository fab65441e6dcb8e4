#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/Event.h"

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class VipSystemController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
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

  // Off until the VIP-system feature reads its module: no level, no hints.
  bool isEnabled() const { return enabled; }
  int currentLevelNumber() const { return levelNumber; }
  bool enabled = false;
  int levelNumber = 0;
  bool IsShowHint() const { return false; }
  bool IsNewLevelHint() const { return false; }
  Utils::Event<> onLevelUpdated;

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
