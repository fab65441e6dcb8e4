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

class RichEffectOffersController {
 public:
  void SetupDependencies(Config::ModulesController* modulesController, PlayerStats* playerStats) {
    _modulesController = modulesController;
    _playerStats = playerStats;
  }
  Config::ModulesController* modulesController() const { return _modulesController; }
  PlayerStats* playerStats() const { return _playerStats; }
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

  // Starts the rich-effect offer's routine and answers true when one runs (none until the
  // offers feature).
  bool CheckShowRichEffectOffersDialog(const std::string& fromPlc) {
    checkedPlaces.push_back(fromPlc);
    return hasOffer;
  }
  bool hasOffer = false;
  std::vector<std::string> checkedPlaces;
 private:
  Config::ModulesController* _modulesController = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
