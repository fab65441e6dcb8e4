#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class FruitRouletteController {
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
  // The fruit roulette module is enabled and configured.
  bool isEnabled = false;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
