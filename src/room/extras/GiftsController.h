#pragma once
// Sending gifts and the gifts a player receives. Only what the composition root hands it so far.

namespace Vorl {

class InGameNotificationController;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class GiftsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         InGameNotificationController* inGameNotificationController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _inGameNotificationController = inGameNotificationController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
};

}  // namespace Vorl
