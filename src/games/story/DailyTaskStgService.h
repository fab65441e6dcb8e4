#pragma once
// The story game's visible task list as the room sees it; its tasks come with the story feature.

#include <functional>

#include "core/reactive/Event.h"
#include "room/screen/IHintInfoProvider.h"

namespace Vorl {

class DailyTaskStgService : public TaskListHintInfoProvider {
 public:
  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onChangeActiveTask;
  Utils::Event<> onChangeActiveTaskProgress;
  // Leaves the room when a task takes the player elsewhere; set and cleared by the room screen.
  std::function<void()> exitRoomAction;
};

}  // namespace Vorl
