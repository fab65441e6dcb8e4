#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class VipController {
 public:
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The super VIP sale is on, the player is not super VIP and the server time lies inside it.
  bool activeSale = false;
  bool IsActiveSale() const { return activeSale; }
};

}  // namespace Vorl
