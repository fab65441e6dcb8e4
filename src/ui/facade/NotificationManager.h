#pragma once
#include <cstdint>
#include <string>

#include "ui/framework/SettingsErrors.h"

namespace Vorl {
class FooterInfoMessage;
class InGameNotificationController;
}

namespace Vorl::UI {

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

// The messages of the codes for the widgets below the facade.
class NotificationManagerTexts final : public ISettingsErrorTexts {
 public:
  std::string MessageOf(SettingsErrorType type) const override { return NotificationManager::MessageOf(type); }
};

}  // namespace Vorl::UI
