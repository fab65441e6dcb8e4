#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Vorl {

class UpdateProfileController;

class UpdateProfileService {
 public:
  // Set directly by the composition root.
  UpdateProfileController* updateProfileController = nullptr;
  void Initialize(std::optional<int32_t> secondsTillProfileUpdate) {
    Clear();
    (void)secondsTillProfileUpdate;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl
