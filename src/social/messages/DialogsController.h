#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class MastersController;
class MessagesController;
class PlayerStats;
class RelationsController;
class RelationsService;
namespace Network {
class BackendConnection;
}

class DialogsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         MessagesController* messagesController, MastersController* mastersController,
                         RelationsController* relationsController, RelationsService* relationsService) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _messagesController = messagesController;
    _mastersController = mastersController;
    _relationsController = relationsController;
    _relationsService = relationsService;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  MessagesController* messagesController() const { return _messagesController; }
  MastersController* mastersController() const { return _mastersController; }
  RelationsController* relationsController() const { return _relationsController; }
  RelationsService* relationsService() const { return _relationsService; }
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
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  MessagesController* _messagesController = nullptr;
  MastersController* _mastersController = nullptr;
  RelationsController* _relationsController = nullptr;
  RelationsService* _relationsService = nullptr;
};

}  // namespace Vorl
