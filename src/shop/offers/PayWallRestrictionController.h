#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

namespace Network {
class BackendConnection;
}

class PayWallRestrictionController {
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

  // Shows the room-restriction popup and answers true while a restriction runs; none runs until
  // the pay-wall feature is built.
  bool TryToShowRoomRestrictionPopup() { return false; }
};

}  // namespace Vorl
