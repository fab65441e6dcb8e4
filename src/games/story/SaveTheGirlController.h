#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include "games/story/DailyTaskHiddenStgService.h"
#include "games/story/DailyTaskStgService.h"
#include <cstddef>

#include <cstdint>
#include <string>

namespace Vorl {

class PlayerStats;
class UserInfoTutorialController;
namespace Network {
class BackendConnection;
}

class SaveTheGirlController {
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
  // The story runs: its module is on and configured.
  bool isEnabled() const;
  // The gift category the room's gift shop opens at while a story task is active (the energy
  // tasks' over the hidden quest's); empty without one.
  std::string GetCategoryForOpenShop() const;
  // Start-up opens the story scene first only when the story says so; it never does yet.
  bool CheckOpenSaveTheGirlScene() const { return false; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The story's task lists; the room follows them while it is shown.
  DailyTaskStgService dailyTaskStgService;
  DailyTaskHiddenStgService dailyTaskHiddenStgService;

  // The story game's energy; its energy service is switched on with the story module.
  bool energyEnabled = false;
  uint64_t currentEnergy = 0;
  void AddEnergy(uint64_t amount) {
    if (energyEnabled) currentEnergy += amount;
  }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  UserInfoTutorialController* _userInfoTutorialController = nullptr;
};

}  // namespace Vorl
