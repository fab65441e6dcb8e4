#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh,
// and its game's channel connection (the subscription; the game state is still to come).

#include <cstddef>
#include <string>

#include "data/player/IProfileUpdateListener.h"
#include "net/backend/AChannelConnection.h"

namespace Vorl {

class PlayerStats;
class RoomState;
class UserInfoTutorialController;
namespace Network {
class BackendConnection;
}

class ToDController : public IProfileUpdateListener, public Network::AChannelConnection {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, RoomState* roomState, PlayerStats* playerStats,
                         UserInfoTutorialController* userInfoTutorialController) {
    _backendConnection = backendConnection;
    _roomState = roomState;
    _playerStats = playerStats;
    _userInfoTutorialController = userInfoTutorialController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  RoomState* roomState() const { return _roomState; }
  PlayerStats* playerStats() const { return _playerStats; }
  UserInfoTutorialController* userInfoTutorialController() const { return _userInfoTutorialController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 protected:
  void SendSocketsMessage(const std::string& text) override;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  RoomState* _roomState = nullptr;
  PlayerStats* _playerStats = nullptr;
  UserInfoTutorialController* _userInfoTutorialController = nullptr;
};

}  // namespace Vorl
