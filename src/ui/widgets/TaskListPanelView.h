#pragma once
// A task list panel that a feature shows without knowing its type: the panel is found on its
// object by this interface, and its go button opens the task's target itself.
#include <cstddef>
#include <functional>
#include <memory>

namespace Vorl {

class DailyTask;
class DailyTaskContext;

class TaskListPanelView {
 public:
  virtual ~TaskListPanelView() = default;
  // Lists the tasks; `onGo` hears a go press before the panel opens the task's target.
  virtual void ShowTasks(DailyTaskContext* context, std::function<void(const std::shared_ptr<DailyTask>&)> onGo) = 0;
  // Lists the tasks; a go press only tells `onGo`: the caller opens the target when it is ready to.
  virtual void ShowTasksLeavingTargets(DailyTaskContext* context, std::function<void(const std::shared_ptr<DailyTask>&)> onGo) = 0;
  // Whether only the placeholder shows (nothing to do).
  virtual bool placeHolderShown() const = 0;
  // The rows listed.
  virtual size_t shownTasks() const = 0;
  // Stops following the list.
  virtual void ClearTasks() = 0;
};

}  // namespace Vorl
