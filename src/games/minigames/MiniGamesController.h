#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class MiniGamesController {
 public:
  // Start-up opens the mini-games lobby first only when the mini games say so; none do yet.
  bool CheckNeedToShowLobbyOnStart() const { return false; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl
