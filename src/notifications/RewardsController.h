#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class AchievementMedalsController;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class RewardsController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                         AchievementMedalsController* achievementMedalsController) {
    _playerStats = playerStats;
    _backendConnection = backendConnection;
    _achievementMedalsController = achievementMedalsController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  AchievementMedalsController* achievementMedalsController() const { return _achievementMedalsController; }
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
  PlayerStats* _playerStats = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  AchievementMedalsController* _achievementMedalsController = nullptr;
};

}  // namespace Vorl
