#pragma once
// The profile update requests. Only what the composition root hands it so far.

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class UpdateProfileController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
