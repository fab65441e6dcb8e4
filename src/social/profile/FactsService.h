#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/config/ExperimentRecords.h"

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
    _settings = std::move(settings);
    ++initializeCount;
    initialized = true;
  }
  void Clear() {
    initialized = false;
    _settings.reset();
  }
  bool IsEnabled() const { return initialized && _settings && _settings->isEnabled; }
  // Opens the facts editor on `slot`: whether it is the first time, and from `place`.
  void ShowFactsInitialDialog(int32_t slot, bool isNew, const std::string& place);


  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  FactsController* _factsController = nullptr;
  std::shared_ptr<Config::FactsSettings> _settings;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
