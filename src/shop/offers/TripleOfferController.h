#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <functional>

#include <string>
#include <vector>

namespace Vorl {

namespace Config {
class ModulesController;
}
namespace Network {
class BackendConnection;
}

class TripleOfferController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, Config::ModulesController* modulesController) {
    _backendConnection = backendConnection;
    _modulesController = modulesController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize(std::function<void()> onDisabled) {
    Clear();
    (void)onDisabled;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Opens the triple offer's dialog; true when it did (none runs until the offers feature).
  bool CheckAndShowOfferDialog(const std::string& fromPlc) {
    checkedPlaces.push_back(fromPlc);
    return false;
  }

  std::vector<std::string> checkedPlaces;
 private:
  Network::BackendConnection* _backendConnection = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
