/*
 * Sends chat lines to the translator, turns failures into notices and passes the server's own
 * translations on to listeners. SetupDependencies has to come first: without a controller a
 * request fails as disabled. A request goes to the controller, whose answer or failure comes back
 * through two lambdas that run the caller's handler and, on failure, show the text ErrorText
 * picks.
 */
#include "room/chat/TranslationService.h"

#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/TaskRequestsRecords.h"
#include "notifications/InGameNotificationController.h"
#include "room/chat/TranslatorController.h"
#include "social/profile/ProfileSettingsService.h"
#include "social/profile/settings/ProfileSettingsModel.h"

namespace Vorl {

// Nothing is cached here: the setting is read on each call. A missing or inactive service and a
// missing setting count as off.
bool TranslationService::isAutoTranslationOn() const {
  if (!_profileSettingsService || !_profileSettingsService->isActive()) return false;
  auto element = _profileSettingsService->GetSetting(Config::ProfileSettingsType::AutoTranslation);
  return element && element->GetValueAsBool();
}

// The controller may go first at shutdown: the relay checks the service is alive, and nothing
// here reaches back into the controller.
TranslationService::~TranslationService() = default;

void TranslationService::SetupDependencies(TranslatorController* translatorController,
                                           InGameNotificationController* inGameNotificationController,
                                           ProfileSettingsService* profileSettingsService) {
  // The old relay is taken off before the pointer changes, or a second setup with the same
  // controller would pass each translation on twice. The earlier controller must still exist at
  // this point.
  if (_translatorController) _translatorController->onAutoTranslationReceived.RemoveRegistration(_relay);
  _translatorController = translatorController;
  _inGameNotificationController = inGameNotificationController;
  _profileSettingsService = profileSettingsService;
  _relay = 0;
  if (_translatorController)
    _relay = _translatorController->onAutoTranslationReceived.Add(
        [this, life = std::weak_ptr<char>(_life)](const std::string& id, const std::string& text) {
          if (!life.expired()) onAutoTranslationReceived.Invoke(id, text);
        });
}

std::string TranslationService::ErrorText(const std::string& error) {
  auto& table = LocalizationData::instance();
  if (error == TRANSLATOR_DISABLED) return table.GetString("ostrel_translate_error_disabled", "At this time, the translator is disabled");
  if (error == SERVICE_ERROR) return table.GetString("ostrel_translate_error_service", "Translation not available, please try later");
  if (error == WRONG_PARAMS) return table.GetString("ostrel_translate_error_params", "Invalid language");
  // INTERNAL_ERROR and codes not listed above end here.
  return table.GetString("ostrel_translate_error_other", "An error occurred, please try again later");
}

void TranslationService::ShowError(const std::string& error) {
  if (_inGameNotificationController) _inGameNotificationController->CreateModerationErrorToast(ErrorText(error));
}

void TranslationService::SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                                             std::function<void(const std::string&)> onCompleted, std::function<void()> onFailed) {
  if (!GameConfig::hasInstance() || !GameConfig::instance()->translatorEnabled || !_translatorController) {
    // Runs inside the call, so a caller must be ready for onFailed before SendMsgToTranslator
    // returns.
    if (onFailed) onFailed();
    ShowError(TRANSLATOR_DISABLED);
    return;
  }
  _translatorController->RequestTranslate(
      msg, lang, place,
      [this, onCompleted, onFailed](const Network::GetTranslateResponse* answer) {
        // A null answer is shown as INTERNAL_ERROR, while an answer with an error keeps its own
        // code: "wrong_params" gives the language notice.
        if (!answer || !answer->error.empty()) {
          if (onFailed) onFailed();
          ShowError(answer && !answer->error.empty() ? answer->error : INTERNAL_ERROR);
          return;
        }
        if (onCompleted) onCompleted(answer->translation);
      },
      [this, onFailed](const std::string&) {
        if (onFailed) onFailed();
        // The failure's own text is dropped, and the player gets the general notice.
        ShowError(INTERNAL_ERROR);
      });
}

}  // namespace Vorl
