#pragma once
// Chat translation on the player's settings. Only what the composition root hands it so far.

namespace Vorl {

class InGameNotificationController;
class ProfileSettingsService;
class TranslatorController;

class TranslationService {
 public:
  void SetupDependencies(TranslatorController* translatorController,
                         InGameNotificationController* inGameNotificationController,
                         ProfileSettingsService* profileSettingsService) {
    _translatorController = translatorController;
    _inGameNotificationController = inGameNotificationController;
    _profileSettingsService = profileSettingsService;
  }
  TranslatorController* translatorController() const { return _translatorController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  ProfileSettingsService* profileSettingsService() const { return _profileSettingsService; }

 private:
  TranslatorController* _translatorController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  ProfileSettingsService* _profileSettingsService = nullptr;
};

}  // namespace Vorl
