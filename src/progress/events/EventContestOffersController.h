#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Vorl {

class EventContestController;
class PlayerStats;
namespace Config {
class ModulesController;
}

class EventContestOffersController {
 public:
  void SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                         EventContestController* eventContestController) {
    _playerStats = playerStats;
    _modulesController = modulesController;
    _eventContestController = eventContestController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  EventContestController* eventContestController() const { return _eventContestController; }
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

  // Requests the contest's single offer (none until the event-contest feature).
  void CheckAndShowOfferDialog(const std::string& fromPlc) { checkedPlaces.push_back(fromPlc); }
  std::vector<std::string> checkedPlaces;
 private:
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  EventContestController* _eventContestController = nullptr;
};

}  // namespace Vorl
