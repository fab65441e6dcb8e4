#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class ShakeController;

class ShakeService {
 public:
  void SetupDependencies(ShakeController* shakeController) { _shakeController = shakeController; }
  ShakeController* shakeController() const { return _shakeController; }
  void Initialize(std::shared_ptr<Config::ShakeConfig> config) {
    Clear();
    (void)config;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  ShakeController* _shakeController = nullptr;
};

}  // namespace Vorl
