#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <memory>
#include <cstddef>

#include <cstdint>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
namespace Config {
struct LoveHouseConfig;
struct FlirtationConfig;
class ModulesController;
}
namespace Network {
class BackendConnection;
struct RelationshipStartAdmireResponse;
struct RelationshipGetAdmirersResponse;
}

class RelationshipController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _modulesController = modulesController;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }
  // The "relationship" module is on and its record is there.
  bool enabled() const;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // A player's relationship state changed: the user id, the love house and the flirtation.
  Utils::Event<uint64_t, std::shared_ptr<Config::LoveHouseConfig>, std::shared_ptr<Config::FlirtationConfig>> onFlirtationStateChanged;

  // Raised when the wedding's state changes (the relationship feature reads its pushes).
  Utils::Event<int32_t> onWeddingStateChanged;  // the new WeddingState
  // Starts admiring the player for `price` coins ("api/relationship/startAdmire"); the answer on
  // `state`, a failure without a connection.
  engine::Routine StartAdmire(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>> state,
      uint64_t userId, int price);
  // The own admirers, best first ("api/relationship/getAdmirers").
  engine::Routine GetAdmirers(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetAdmirersResponse>>> state);
  // Ends the own couple ("api/relationship/divorce"); a failure without a connection.
  engine::Routine Divorce(Merovint::Utils::ProgressStatePtr state);
  // Reloads the own profile into the player state, so its love house follows the server.
  engine::Routine UpdateProfileRoutine(Merovint::Utils::ProgressStatePtr state);
  void CheckShowWeddingAvailableDialog() {}
  void CheckShowFlirtationAvailableDialog() {}

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
