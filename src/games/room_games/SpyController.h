#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh,
// and its game's channel connection (the subscription; the game state is still to come).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "net/backend/AChannelConnection.h"

namespace Vorl {

class PlayerStats;
class RoomState;
class IUserInfoTutorial;
namespace Network {
class BackendConnection;
}

class SpyController : public Network::AChannelConnection {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, RoomState* roomState,
                         IUserInfoTutorial* userInfoTutorialController, PlayerStats* playerStats) {
    _backendConnection = backendConnection;
    _roomState = roomState;
    _userInfoTutorialController = userInfoTutorialController;
    _playerStats = playerStats;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  RoomState* roomState() const { return _roomState; }
  IUserInfoTutorial* userInfoTutorialController() const { return _userInfoTutorialController; }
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

  // Runs the user-info tutorial at the place (missing name, age, photo); `onComplete` runs when
  // it has finished.
  void CheckUserInfoTutorial(const std::string& place, std::function<void()> onComplete);
  std::vector<std::string> tutorialCheckPlaces;

 protected:
  void SendSocketsMessage(const std::string& text) override;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  RoomState* _roomState = nullptr;
  IUserInfoTutorial* _userInfoTutorialController = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
