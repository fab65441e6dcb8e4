#pragma once
// The in-game notices (messages, gifts, rewards) shown over the screens. Only what the composition root hands it so
// far.

namespace Vorl {

class InGameNotificationController {
 public:
};

}  // namespace Vorl
