#pragma once
// The truth-or-dare task list as the views outside the game reach it: its tasks, their status
// changes, the new-tasks mark and the task the room shows. The game's task service answers it.

#include <memory>

#include "core/reactive/Event.h"

namespace Vorl {

class DailyTaskContext;
namespace Config {
class IDailyTaskShortData;
}

class IToDTaskList {
 public:
  virtual ~IToDTaskList() = default;

  Utils::Event<> onStatusUpdate;
  // Expires with the list, so a view that outlives it knows not to unsubscribe from it.
  std::weak_ptr<const bool> lifetime() const { return _alive; }

  // Null until the list is built.
  virtual DailyTaskContext* dailyTaskContext() const = 0;
  // The list's dialog was shown: the new tasks are seen.
  virtual void SetupNewTasksRead() = 0;
  // The task becomes the one the room shows.
  virtual void SetTask(const Config::IDailyTaskShortData* task) = 0;

 private:
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Vorl
