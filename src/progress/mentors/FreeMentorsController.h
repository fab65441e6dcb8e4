#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

namespace Network {
class BackendConnection;
}

class FreeMentorsController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The invite dialog and the mentor button follow the mentors feature's configuration; until it
  // is built there is no invite and no button.
  void CheckInviteDialog() { ++inviteChecks; }
  bool IsMentorButtonAllowed() const { return mentorButtonAllowed; }
  size_t inviteChecks = 0;
  bool mentorButtonAllowed = false;
};

}  // namespace Vorl
