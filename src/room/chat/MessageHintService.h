#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class BlackList;
namespace Network {
class BackendConnection;
}

class MessageHintService {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, BlackList* blackList) {
    _backendConnection = backendConnection;
    _blackList = blackList;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  BlackList* blackList() const { return _blackList; }
  void Initialize(std::shared_ptr<Config::DatingAppModuleConfig> config) {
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
  Network::BackendConnection* _backendConnection = nullptr;
  BlackList* _blackList = nullptr;
};

}  // namespace Vorl
