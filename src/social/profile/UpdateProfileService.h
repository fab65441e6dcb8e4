#pragma once
// A callback-style lookup of another player's profile, and one reload of the own record a
// configured number of seconds after each options load.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/loop/Routine.h"

namespace Vorl {

class Profile;
class UpdateProfileController;

class UpdateProfileService {
 public:
  UpdateProfileService() = default;
  ~UpdateProfileService() { Clear(); }
  UpdateProfileService(const UpdateProfileService&) = delete;
  UpdateProfileService& operator=(const UpdateProfileService&) = delete;

  void SetupDependencies(UpdateProfileController* updateProfileController) { _updateProfileController = updateProfileController; }
  UpdateProfileController* updateProfileController() const { return _updateProfileController; }

  // Starts afresh: a value of at least 1 reloads the own record once, that many seconds later.
  void Initialize(std::optional<int32_t> secondsTillProfileUpdate);
  void Clear();
  // Sends a new request on every call; `onProfileUpdated` (may be empty) gets its profile.
  void GetProfileById(uint64_t userId, bool isSilent, std::function<void(std::shared_ptr<Profile>)> onProfileUpdated);
  void UpdatePlayerStats();
  engine::Routine UpdateProfileRoutine(int32_t secondsTillProfileUpdate);
  bool isReloadPending() const { return _updateProfileCoroutine.IsRunning(); }

 private:
  UpdateProfileController* _updateProfileController = nullptr;
  engine::RoutineHandle _updateProfileCoroutine;
};

}  // namespace Vorl
