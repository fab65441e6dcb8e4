#pragma once
// What the story's screen uses of what the composition root holds.
#include <functional>

namespace Vorl {

class SaveTheGirlController;

struct StoryCollaborators {
  SaveTheGirlController* saveTheGirlController = nullptr;
  // In-game notices on or off (the screen turns them off while shown when the story asks).
  std::function<void(bool)> setGlobalShowNotification;
};

}  // namespace Vorl
