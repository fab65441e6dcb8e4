#pragma once
#include <cstdint>
#include <string>

namespace Vorl {
class FooterInfoMessage;
class InGameNotificationController;
}

namespace Vorl::UI {

// Error codes of profile, photo, clan and moderation operations.
enum class SettingsErrorType : int32_t {
  none = 0, nameLength = 1, nameOther = 2, cantOlder = 3, cantYounger = 4, cantBaby = 5, photoReject = 6,
  photoLimit = 7, photoSuccess = 8, other = 9, clanNameDublicate = 10, alreadyInClan = 11, clanCreateOther = 12,
  banImage = 13, banMessage = 14, banName = 15, moderationTitle = 16, moderationDescription = 17,
  moderationName = 18, weddingImpossible = 19,
};

// Turns error codes into localised messages: a toast of the in-game notification pipeline, or for
// the two non-error codes the footer notice of the settings screens.
class NotificationManager {
 public:
  NotificationManager(InGameNotificationController* notificator, FooterInfoMessage* footer)
      : _notificator(notificator), _footer(footer) {}

  void ShowAccordingError(SettingsErrorType type);
  void ShowErrorNotification(SettingsErrorType type);
  // The localised text of "ostrel_validate_error_" + error.
  void ShowErrorNotification(const std::string& error);
  void CreateNotification(const std::string& messageText);

  // The toast text of a code; empty for codes without a message.
  static std::string MessageOf(SettingsErrorType type);

 private:
  InGameNotificationController* _notificator;
  FooterInfoMessage* _footer;
};

}  // namespace Vorl::UI
