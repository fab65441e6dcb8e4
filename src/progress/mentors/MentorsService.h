#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class MentorsController;

class MentorsService {
 public:
  // Set directly by the composition root.
  MentorsController* mentorsController = nullptr;
  void Initialize(std::shared_ptr<Config::MentorsConfig> config) {
    Clear();
    (void)config;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl
