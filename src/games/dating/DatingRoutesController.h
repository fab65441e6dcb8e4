#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <functional>

namespace Vorl {

class DatingRoutesController {
 public:
  // Start-up opens the dating routes first only when the routes say so; they never do yet.
  bool CheckOpenDatingRoutesScene() const { return false; }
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
};

}  // namespace Vorl
