#pragma once
// A mini-game's task list as the room sees it; its tasks come with the mini-games feature.

#include "core/reactive/Event.h"

namespace Vorl {

class MiniGameDailyTaskService {
 public:
  bool isActive = false;
  Utils::Event<> onChangedQuestCount;
  Utils::Event<> onChangeActiveTask;
};

}  // namespace Vorl
