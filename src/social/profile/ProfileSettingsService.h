#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class ProfileSettingsController;
namespace Config {
class ModulesController;
}

class ProfileSettingsService {
 public:
  void SetupDependencies(ProfileSettingsController* profileSettingsController,
                         Config::ModulesController* modulesController) {
    _profileSettingsController = profileSettingsController;
    _modulesController = modulesController;
  }
  ProfileSettingsController* profileSettingsController() const { return _profileSettingsController; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  ProfileSettingsController* _profileSettingsController = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
