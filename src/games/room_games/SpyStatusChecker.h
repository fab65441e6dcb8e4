#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class SpyStatusChecker {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void Initialize(std::shared_ptr<Config::SpyGameConfig> config) {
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
