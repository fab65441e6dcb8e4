#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class FactsController;
class PlayerStats;

class FactsService {
 public:
  void SetupDependencies(FactsController* factsController, PlayerStats* playerStats) {
    _factsController = factsController;
    _playerStats = playerStats;
  }
  FactsController* factsController() const { return _factsController; }
  PlayerStats* playerStats() const { return _playerStats; }
  void Initialize(std::shared_ptr<Config::FactsSettings> settings) {
    Clear();
    (void)settings;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  FactsController* _factsController = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
