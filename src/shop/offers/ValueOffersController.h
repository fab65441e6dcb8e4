#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <functional>

#include <string>
#include <vector>

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}

class ValueOffersController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController) {
    _playerStats = playerStats;
    _modulesController = modulesController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize(std::function<void()> onDisabled) {
    Clear();
    (void)onDisabled;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Opens the running offer's dialog; true when it did (none runs until the offers feature).
  bool CheckAndShowActiveOfferDialog(const std::string& fromPlc) {
    checkedPlaces.push_back(fromPlc);
    return hasOffer;
  }
  bool hasOffer = false;
  std::vector<std::string> checkedPlaces;

  // The same check without its answer.
  void TryShowActiveOfferDialog(const std::string& fromPlc) { CheckAndShowActiveOfferDialog(fromPlc); }
 private:
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
