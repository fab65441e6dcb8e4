#pragma once
// Keeps the model of the server-described profile settings: rebuilt at every options load and at
// every "user_profile" module update, and saved one changed value at a time, applied at once and
// put back when the save fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorl {

class ProfileSettingsController;
class ProfileSettingsModel;
class ProfileSettingsElementModel;
struct ProfileSettingsPageModel;
namespace Config {
class ModulesController;
struct UserProfileConfig;
enum class ProfileSettingsPageType;
enum class ProfileSettingsType;
}  // namespace Config

class ProfileSettingsService {
 public:
  ProfileSettingsService();
  ~ProfileSettingsService();
  ProfileSettingsService(const ProfileSettingsService&) = delete;
  ProfileSettingsService& operator=(const ProfileSettingsService&) = delete;

  void SetupDependencies(ProfileSettingsController* profileSettingsController,
                         Config::ModulesController* modulesController);
  ProfileSettingsController* profileSettingsController() const { return _profileSettingsController; }
  Config::ModulesController* modulesController() const { return _modulesController; }

  // The module is enabled and its record is present.
  bool isActive() const;
  std::shared_ptr<Config::UserProfileConfig> config() const;
  // Active, and the record describes settings pages.
  bool isSettingsAvailable() const;

  // Called at every options load: starts afresh; a model of an earlier load stays while inactive.
  void Initialize();
  // Stops following module updates; the model stays.
  void Clear();

  ProfileSettingsModel* GetModel() const { return _model.get(); }
  std::shared_ptr<ProfileSettingsPageModel> GetPage(Config::ProfileSettingsPageType pageId) const;
  std::shared_ptr<ProfileSettingsElementModel> GetSetting(Config::ProfileSettingsType settingId) const;

  using Callback = std::function<void()>;
  void SetSettingValue(Config::ProfileSettingsType settingId, bool value, Callback onCompleted = {}, Callback onFailed = {});
  void SetSettingValue(Config::ProfileSettingsType settingId, const std::string& value, Callback onCompleted = {},
                       Callback onFailed = {});
  // A saved fruit-roulette switch takes effect locally at once, before the next module load.
  void SetFruitRouletteNotifications(Config::ProfileSettingsType settingId, bool value);

  // How often Initialize ran.
  size_t initializeCount = 0;

 private:
  void OnModulesUpdated(const std::vector<std::string>& keys);

  ProfileSettingsController* _profileSettingsController = nullptr;
  Config::ModulesController* _modulesController = nullptr;
  std::unique_ptr<ProfileSettingsModel> _model;
  uint64_t _modulesRegistration = 0;
  // Lets a save that ends after the service is gone drop its answer.
  std::shared_ptr<bool> _life = std::make_shared<bool>(true);
};

}  // namespace Vorl
