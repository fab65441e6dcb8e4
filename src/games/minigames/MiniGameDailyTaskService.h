#pragma once
// A mini-game's task list as the room sees it; its tasks come with the mini-games feature.

#include "core/reactive/Event.h"
#include "room/screen/IHintInfoProvider.h"

namespace Vorl {

class MiniGameDailyTaskService : public TaskListHintInfoProvider {
 public:
  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onChangeActiveTask;
};

}  // namespace Vorl
