#pragma once
// The free mentors' feature as far as its callers use it so far: a repeatable Initialize that
// starts afresh, the module record ("free_mentor") and whether this player is a free mentor, and
// collecting a ward's reward.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}
namespace Config {
struct FreeMentorsConfig;
}

// Asks the server for a ward's reward; the state fails unless the server says it was given. The
// mentors' own screen and the conversations' ward rows both collect through it.
engine::Routine RequestWardReward(Network::BackendConnection* backendConnection, Merovint::Utils::ProgressStatePtr state, uint64_t wardId);

class FreeMentorsController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // At every options load: the lobby showings count again; the invitation shown and the refusal
  // hold for the run.
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
    if (isEnabled()) _lobbyEntries = 0;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The module is switched on and has its record; `config` is the record (none without it).
  static bool isEnabled();
  static std::shared_ptr<Config::FreeMentorsConfig> config();
  // Enabled, and the record says this player mentors.
  static bool isFreeMentor();
  // The server took the player on as a mentor: a mentor for the rest of the run.
  static void ActivateMentorship();

  // Collects the reward of one ward (0: the whole amount shown); the state fails with "Error on
  // getting reward!" when the server refuses or the request fails. No coins are added here.
  engine::Routine GetReward(Merovint::Utils::ProgressStatePtr state, uint64_t wardId);

  // Each showing of the lobby: from the second after an options load, the invitation once a run
  // while the module offers it. The mentor button follows the mentors feature's configuration.
  void CheckInviteDialog();
  static constexpr int _inviteActivateCount = 2;
  bool inviteShown() const { return _inviteShown; }
  bool IsMentorButtonAllowed() const { return mentorButtonAllowed; }
  size_t inviteChecks = 0;
  bool mentorButtonAllowed = false;

 private:
  int _lobbyEntries = 0;
  bool _inviteShown = false;
};

}  // namespace Vorl
