#pragma once
// The in-game notices (messages, gifts, rewards) shown over the screens. Only what the composition
// root and the facade's error notices hand it so far.

#include <string>
#include <vector>

namespace Vorl {

class InGameNotificationController {
 public:
  // A moderation-error toast with the text. Until the notices' pipeline is built the text shows
  // as the facade's toast dialog, so the player still learns why an action was refused.
  void CreateModerationErrorToast(const std::string& text);
  // The toasts asked for, newest last.
  std::vector<std::string> moderationToasts;
};

}  // namespace Vorl
