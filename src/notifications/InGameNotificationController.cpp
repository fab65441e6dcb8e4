#include "notifications/InGameNotificationController.h"

#include "ui/facade/VorlUI.h"

namespace Vorl {

void InGameNotificationController::CreateModerationErrorToast(const std::string& text) {
  moderationToasts.push_back(text);
  if (text.empty() || !UI::VorlUI::hasInstance()) return;
  UI::VorlUI::instance()->ShowToastDialog(text);
}

}  // namespace Vorl
