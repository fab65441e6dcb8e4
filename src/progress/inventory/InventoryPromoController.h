#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class PlayerStats;
namespace Config {
class ModulesController;
}

class InventoryPromoController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController) {
    _playerStats = playerStats;
    _modulesController = modulesController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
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
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
