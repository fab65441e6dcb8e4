#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class RatingsController {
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

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
