#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/config/ExperimentRecords.h"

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
    _settings = std::move(settings);
    ++initializeCount;
    initialized = true;
  }
  void Clear() {
    initialized = false;
    _settings.reset();
  }
  bool IsEnabled() const { return initialized && _settings && _settings->isEnabled; }
  // Opens the about-me editor: from `place`, whether it is the first time, and what runs when it ends.
  void TryRunDialogSequence(const std::string& place, bool isNew, std::function<void(bool)> onCompleted);


  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  AboutController* _aboutController = nullptr;
  std::shared_ptr<Config::AboutSettings> _settings;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
