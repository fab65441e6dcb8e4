#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "core/reactive/Event.h"

namespace Vorl {

class Advertising;
namespace Network {
class BackendConnection;
}

class DoubleRewardedChangeController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, Advertising* advertising) {
    _backendConnection = backendConnection;
    _advertising = advertising;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  Advertising* advertising() const { return _advertising; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  Utils::Event<> onDoubleRewardChange;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  Advertising* _advertising = nullptr;
};

}  // namespace Vorl
