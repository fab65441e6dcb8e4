#pragma once
// What the story's screen uses of what the composition root holds.
#include <functional>
#include <string>

namespace Vorl {

class DailyTask;
class SaveTheGirlController;

struct StoryCollaborators {
  SaveTheGirlController* saveTheGirlController = nullptr;
  // Opens the place where a task is done, for the player (the tasks' targets).
  std::function<void(const DailyTask&)> openTaskTarget;
  // In-game notices on or off (the screen turns them off while shown when the story asks).
  std::function<void(bool)> setGlobalShowNotification;
  // Whether the multi-quest runs (its module on and quests listed): the story's quests button
  // then opens its groups in place of the story's own tasks.
  std::function<bool()> isMultiQuestActive;
  // Shows the value offer for a place when one is on sale; true when it will be shown.
  std::function<bool(const std::string&)> showValueOffer;
};

}  // namespace Vorl
