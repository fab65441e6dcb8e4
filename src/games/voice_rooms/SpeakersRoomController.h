#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <string>
#include <vector>

namespace Vorl {

class InGameNotificationController;
class PlayerStats;
class PopupsController;
class VoiceGameController;
class VoiceRoom;
namespace Network {
class BackendConnection;
}

class SpeakersRoomController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, VoiceRoom* voiceRoom, PlayerStats* playerStats,
                         VoiceGameController* voiceGameController, PopupsController* popupsController,
                         InGameNotificationController* inGameNotificationController) {
    _backendConnection = backendConnection;
    _voiceRoom = voiceRoom;
    _playerStats = playerStats;
    _voiceGameController = voiceGameController;
    _popupsController = popupsController;
    _inGameNotificationController = inGameNotificationController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  VoiceRoom* voiceRoom() const { return _voiceRoom; }
  PlayerStats* playerStats() const { return _playerStats; }
  VoiceGameController* voiceGameController() const { return _voiceGameController; }
  PopupsController* popupsController() const { return _popupsController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Searches a speakers room from a place (voice rooms do not run here yet).
  void SearchSpeakersRoom(const std::string& from) { searches.push_back(from); }
  std::vector<std::string> searches;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  VoiceRoom* _voiceRoom = nullptr;
  PlayerStats* _playerStats = nullptr;
  VoiceGameController* _voiceGameController = nullptr;
  PopupsController* _popupsController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
};

}  // namespace Vorl
