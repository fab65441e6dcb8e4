#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/Event.h"
#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class Game;

class SalesSliderController {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  void Initialize(std::shared_ptr<Config::SaleSlidesConfig> config) {
    Clear();
    saleSlidesConfig = std::move(config);
    saleSlidesLoaded.Invoke();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }
  // The slides load; start-up asks for it on the new player's path after the connection.
  void LoadSaleSlidesList() { ++loadCount; }
  // The logout reset.
  void Reset() { Clear(); }
  size_t loadCount = 0;
  // The lobby's slides (none before the first load) and the event raised after each load.
  std::shared_ptr<Config::SaleSlidesConfig> saleSlidesConfig;
  Utils::Event<> saleSlidesLoaded;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
