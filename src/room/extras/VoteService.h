#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class MobilePayments;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class VoteService {
 public:
  void SetupDependencies(MobilePayments* mobilePayments, PlayerStats* playerStats,
                         Network::BackendConnection* backendConnection) {
    _mobilePayments = mobilePayments;
    _playerStats = playerStats;
    _backendConnection = backendConnection;
  }
  MobilePayments* mobilePayments() const { return _mobilePayments; }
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
  MobilePayments* _mobilePayments = nullptr;
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
