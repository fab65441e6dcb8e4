#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class ToDController;
namespace Network {
class BackendConnection;
}

class PopupsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, ToDController* toDController) {
    _backendConnection = backendConnection;
    _toDController = toDController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  ToDController* toDController() const { return _toDController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The start popups are configured and switched on (the popups module's start record).
  bool enabled() const;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  ToDController* _toDController = nullptr;
};

}  // namespace Vorl
