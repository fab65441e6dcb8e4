#pragma once
// Two profile requests outside any screen: another player's full profile by id, and a reload of
// the signed-in player's own record into the player state.

#include <cstdint>
#include <memory>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
class Profile;
namespace Network {
class BackendConnection;
}

class UpdateProfileController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }

  engine::Routine GetProfileById(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Profile>>> state,
                                 uint64_t userId, bool isSilent);
  // A failed request leaves the player state as it was; the task itself does not fail.
  engine::Routine UpdatePlayerStats(Merovint::Utils::ProgressStatePtr progressState);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl
