#pragma once
// The league requests: tops, places and rewards. Only what the composition root hands it so far.

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}

class LeaguesController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

 private:
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
