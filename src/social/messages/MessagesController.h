#pragma once
// The private-message requests and pushes. Only what the composition root hands it so far.

namespace Vorl {

class PlayerStats;
class ToDController;
namespace Network {
class BackendConnection;
}

class MessagesController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         ToDController* toDController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _toDController = toDController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  ToDController* toDController() const { return _toDController; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  ToDController* _toDController = nullptr;
};

}  // namespace Vorl
