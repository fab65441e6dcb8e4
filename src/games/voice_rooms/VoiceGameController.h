#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include <cstdint>

namespace Vorl {

class PlayerStats;
class UserInfoTutorialController;
namespace Network {
class BackendConnection;
}

class VoiceGameController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         UserInfoTutorialController* userInfoTutorialController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _userInfoTutorialController = userInfoTutorialController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  UserInfoTutorialController* userInfoTutorialController() const { return _userInfoTutorialController; }
  // The voice-game edition is off until the voice game is built.
  bool isEnabled() const { return false; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The voice game's daily tasks the task buttons add.
  int32_t dailyTasksCount = 0;

  // Opens the speakers room on its top room (voice rooms do not run here yet).
  void TryOpenSpeakersRoomScreenWithTopRoom() { ++topRoomRequests; }
  size_t topRoomRequests = 0;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  UserInfoTutorialController* _userInfoTutorialController = nullptr;
};

}  // namespace Vorl
