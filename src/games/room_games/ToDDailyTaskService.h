#pragma once
// The truth-or-dare task list as the room sees it; its tasks come with the game.

#include <functional>

#include "core/reactive/Event.h"
#include "data/config/IHintInfoProvider.h"

namespace Vorl {

class ToDDailyTaskService : public TaskListHintInfoProvider {
 public:
  Utils::Event<> onChangeActiveTask;
  Utils::Event<> onChangedQuestCount;
};

}  // namespace Vorl
