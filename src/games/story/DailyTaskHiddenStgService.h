#pragma once
// The story game's hidden task list as the room sees it; its tasks come with the story feature.

#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "room/screen/IHintInfoProvider.h"

namespace Vorl {

namespace Config {
class IDailyTaskShortData;
struct SaveTheGirlDailyTaskHiddenData;
}  // namespace Config

class DailyTaskHiddenStgService : public TaskListHintInfoProvider {
 public:
  Utils::Event<> onChangeActiveTask;
  Utils::Event<> onChangeActiveTaskProgress;
  // A hidden quest was done (its task id as decimal text).
  Utils::Event<std::string> onQuestCompleted;
  // Leaves the room when a task takes the player elsewhere; set and cleared by the room screen.
  std::function<void()> exitRoomAction;

  // The task the player is doing in rooms; none until one is chosen.
  const std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData>& GetActiveTask() const { return _activeTask; }
  // The configured task with that task's id becomes the active one (none without a match or
  // without a task), and the change is announced.
  void SetTask(const Config::IDailyTaskShortData* task);

 private:
  std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData> _activeTask;
};

}  // namespace Vorl
