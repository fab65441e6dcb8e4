#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include <cstdint>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/player/ProductBasic.h"

namespace Vorl {

class InGameNotificationController;
class PlayerStats;
namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class PetsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController,
                         InGameNotificationController* inGameNotificationController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _modulesController = modulesController;
    _inGameNotificationController = inGameNotificationController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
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

  // Switched on with the pets module; the pets feature reads it.
  bool isEnabled = false;
  // Adds a food product to the food stock while the pets are on.
  void AddFood(const ProductBasic& product) {
    if (!isEnabled) return;
    foodStock += product.count;
    onFoodChanged.Invoke();
  }
  uint64_t foodStock = 0;
  Utils::Event<> onFoodChanged;

  // The pets' welcome, temporary-pet and rebalance (1) or conversion (2) popups; until the pets
  // feature each check is only kept, so nothing opens.
  void CheckPetsWelcomeDialog() { dialogChecks.push_back("welcome"); }
  void CheckTemporaryPetWelcomeDlgShow() { dialogChecks.push_back("temporary"); }
  void CheckPetsPopup(int32_t popupType) { dialogChecks.push_back("popup " + std::to_string(popupType)); }
  // The new pets' promotion, at each showing of the room.
  void CheckPetsNewPromoDialog() { dialogChecks.push_back("new promo"); }
  std::vector<std::string> dialogChecks;
  // The pet-storage sale with its N-times factor.
  struct PetsSaleNxService {
    bool isSalesNxActive = false;
    // Unix seconds on the device clock; 0 for none.
    int64_t salesNxFinishTime = 0;
  };
  PetsSaleNxService petsSaleNxService;
  // What the season pass asks of the pets: the activation that changes the pass levels, the pass
  // points bonus and the pets a reward grants (none until the pets feature).
  Utils::Event<> onPetActivated;
  Utils::Event<> onPetsRatingVorlPassPointsUpdated;
  Utils::Event<> onVPBonusActivated;
  bool isVPBonusActive() const { return false; }
  int GetCurrentPercent() const { return 0; }
  void GetRewardedPets() { ++rewardedPetsRequests; }
  size_t rewardedPetsRequests = 0;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
};

}  // namespace Vorl
