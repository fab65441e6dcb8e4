#pragma once
// Translation of chat lines into the player's translator language, for every chat: asks the
// backend and shows the error notice when that fails.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "ui/framework/MessageTranslation.h"

namespace Vorl {

class InGameNotificationController;
class ProfileSettingsService;
class TranslatorController;

class TranslationService final : public UI::IMessageTranslation {
 public:
  static constexpr const char* TRANSLATOR_DISABLED = "translator_disabled";
  static constexpr const char* SERVICE_ERROR = "service_error";
  static constexpr const char* WRONG_PARAMS = "wrong_params";
  static constexpr const char* INTERNAL_ERROR = "internal_error";

  ~TranslationService();
  // Relays the controller's automatic translations on onAutoTranslationReceived.
  void SetupDependencies(TranslatorController* translatorController,
                         InGameNotificationController* inGameNotificationController,
                         ProfileSettingsService* profileSettingsService);
  TranslatorController* translatorController() const { return _translatorController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  ProfileSettingsService* profileSettingsService() const { return _profileSettingsService; }

  // The player's automatic translation switch; off while the profile settings offer none.
  bool isAutoTranslationOn() const override;
  // An automatic translation arrived: the line's id and its translated text.
  Utils::Event<std::string, std::string> onAutoTranslationReceived;
  // Exactly one of the two handlers runs (either may be empty); a failure also shows its notice.
  void SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                           std::function<void(const std::string&)> onCompleted, std::function<void()> onFailed) override;
  void ShowError(const std::string& error);
  // The notice text of an error.
  static std::string ErrorText(const std::string& error);

 private:
  TranslatorController* _translatorController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  ProfileSettingsService* _profileSettingsService = nullptr;
  uint64_t _relay = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
