/*
 * Turns the settings part of the user profile configuration into a model of pages and elements,
 * and sends single changed values to the backend. Dependencies come first, then Initialize builds
 * the model and registers for module updates, which later refill the pages of that same model. A
 * save writes the new value into the shared element, lets the controller's request read it from
 * there, and ends in one of two callbacks that mark the element's page as changed. The request
 * routine of the controller is defined here too, next to its caller.
 */
#include "social/profile/ProfileSettingsService.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "net/records/FruitRouletteRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/PreloginProfileRecords.h"
#include "social/profile/ProfileSettingsController.h"
#include "social/profile/settings/ProfileSettingsModel.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;

// The setting is taken as a shared pointer by value, so the element stays alive while the routine
// is suspended. The value sent is the one the element holds when the request is filled, not one
// passed by the caller.
engine::Routine ProfileSettingsController::RequestSettingsChanged(ProgressStatePtr state,
                                                                  std::shared_ptr<ProfileSettingsElementModel> setting) {
  if (!backendConnection || !setting) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::ProfileSettingChangedRequest request;
  request.groupId = setting->groupId;
  request.settingId = static_cast<int>(setting->id);
  request.value = setting->value;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::ProfileSettingChangedResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::ProfileSettingChangedRequest,
                                                     Network::ProfileSettingChangedResponse>(child, request);
}

ProfileSettingsService::ProfileSettingsService() = default;
ProfileSettingsService::~ProfileSettingsService() { Clear(); }

void ProfileSettingsService::SetupDependencies(ProfileSettingsController* profileSettingsController,
                                               Config::ModulesController* modulesController) {
  // Must run before the pointers are replaced: the registration number belongs to the old modules
  // controller and could not be removed through the new one.
  Clear();
  _profileSettingsController = profileSettingsController;
  _modulesController = modulesController;
}

std::shared_ptr<Config::UserProfileConfig> ProfileSettingsService::config() const {
  return GameConfig::ModuleConfig<Config::UserProfileConfig>();
}

bool ProfileSettingsService::isActive() const { return GameConfig::ModuleEnabled<Config::UserProfileConfig>() && config(); }

bool ProfileSettingsService::isSettingsAvailable() const {
  if (!isActive()) return false;
  auto record = config();
  return record && record->settings.has_value();
}

void ProfileSettingsService::Initialize() {
  Clear();
  ++initializeCount;
  if (!isActive()) return;
  // Registering comes before the check for settings, so a record that has none yet can still fill
  // the empty model on a later update.
  if (_modulesController)
    _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &ProfileSettingsService::OnModulesUpdated});
  _model = std::make_unique<ProfileSettingsModel>();
  auto record = config();
  if (!record || !record->settings) return;
  for (const auto& page : ProfileSettingsModel::Convert(*record->settings)) _model->pages.Add(page);
}

void ProfileSettingsService::Clear() {
  // Zero means not registered, which makes repeated calls harmless. The modules controller is a
  // raw pointer and has to outlive the registration, as the destructor also comes through here.
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  _modulesRegistration = 0;
}

void ProfileSettingsService::OnModulesUpdated(const std::vector<std::string>& keys) {
  if (std::find(keys.begin(), keys.end(), "user_profile") == keys.end()) return;
  if (!_model) _model = std::make_unique<ProfileSettingsModel>();
  auto record = config();
  // An update without a settings description leaves the present pages as they are.
  if (!record || !record->settings) return;
  _model->pages.ResetData(ProfileSettingsModel::Convert(*record->settings));
}

std::shared_ptr<ProfileSettingsPageModel> ProfileSettingsService::GetPage(Config::ProfileSettingsPageType pageId) const {
  return _model ? _model->GetPage(pageId) : nullptr;
}

std::shared_ptr<ProfileSettingsElementModel> ProfileSettingsService::GetSetting(Config::ProfileSettingsType settingId) const {
  return _model ? _model->GetSetting(settingId) : nullptr;
}

void ProfileSettingsService::SetSettingValue(Config::ProfileSettingsType settingId, bool value, Callback onCompleted,
                                             Callback onFailed) {
  SetSettingValue(settingId, ProfileSettingsStringTypeConverter::BoolValToIntString(value), std::move(onCompleted),
                  std::move(onFailed));
}

void ProfileSettingsService::SetSettingValue(Config::ProfileSettingsType settingId, const std::string& value,
                                             Callback onCompleted, Callback onFailed) {
  auto element = GetSetting(settingId);
  // An unknown setting ends the call here, and neither callback runs.
  if (!element) {
    Logg::LogError("[ProfileSettingsService] Value change failed. Model not found!");
    return;
  }
  // Each save remembers the value it replaced, so a failed one puts back exactly that.
  const std::string previous = element->value;
  // Has to precede the request, which reads the element. With "0" stored and "1" chosen, the
  // element becomes "1", "1" is sent, and a failure restores "0".
  element->value = value;
  ProfileSettingsController* controller = _profileSettingsController;
  auto task = std::make_shared<FunctionalTask>([controller, element](ProgressStatePtr state) -> engine::Routine {
    if (!controller) {
      state->OnFailed("No profile settings controller");
      return engine::Routine{};
    }
    return controller->RequestSettingsChanged(std::move(state), element);
  });
  // Expires with the service, so both callbacks test it before they touch any member through the
  // captured pointer.
  std::weak_ptr<bool> life = _life;
  task->Start(
      [this, life, element, settingId, value, onCompleted] {
        if (life.expired()) return;
        if (_model) _model->MarkPageChanged(element->pageId);
        // Uses the captured value, since a later save may already have changed the element.
        SetFruitRouletteNotifications(settingId, ProfileSettingsStringTypeConverter::ParseStringToBool(value));
        if (onCompleted) onCompleted();
      },
      [this, life, element, previous, onFailed](const std::string&) {
        if (life.expired()) return;
        // Restored before the page is marked, so a reader reacting to the mark finds the old
        // value.
        element->value = previous;
        if (_model) _model->MarkPageChanged(element->pageId);
        if (onFailed) onFailed();
      });
}

void ProfileSettingsService::SetFruitRouletteNotifications(Config::ProfileSettingsType settingId, bool value) {
  if (settingId != Config::ProfileSettingsType::FruitRouletteNotifications) return;
  if (auto record = GameConfig::ModuleConfig<Config::FruitRouletteConfig>()) record->isShowNotifications = value;
}

}  // namespace Vorl
