#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class AboutController;
class PlayerStats;

class AboutService {
 public:
  void SetupDependencies(AboutController* aboutController, PlayerStats* playerStats) {
    _aboutController = aboutController;
    _playerStats = playerStats;
  }
  AboutController* aboutController() const { return _aboutController; }
  PlayerStats* playerStats() const { return _playerStats; }
  void Initialize(std::shared_ptr<Config::AboutSettings> settings) {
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
  AboutController* _aboutController = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
