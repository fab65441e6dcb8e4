/*
 * Decides from the player's task list and the daily tasks setting whether the room's button panel
 * shows the tasks button, and puts the task count on its badge.
 */
#include "progress/pass/TasksButtonElementView.h"

#include "data/config/GameConfig.h"
#include "data/player/Tasks.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

bool TasksButtonElementData::isUserTasksNull() const { return !_tasks; }
bool TasksButtonElementData::isDailyTasksEnabled() const { return _config && _config->dailyTaskEnabled(); }
bool TasksButtonElementData::isUserTasksEmpty() const { return !_tasks || _tasks->tasks.empty(); }
int TasksButtonElementData::taskCount() const { return _tasks ? _tasks->taskCount() : 0; }

void TasksButtonElementView::BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// A missing task list hides the button. With a list present, enabled daily tasks show it even when
// the list is empty; with daily tasks off, the list must hold at least one task.
void TasksButtonElementView::UpdateButton() {
  auto data = std::dynamic_pointer_cast<TasksButtonElementData>(_baseData);
  if (!_buttonPanel || !data) return;
  bool show = false;
  if (data->isUserTasksNull()) show = false;
  else if (data->isDailyTasksEnabled()) show = true;
  else show = !data->isUserTasksEmpty();
  if (!show) {
    _buttonPanel->DeactivateButton(Widgets::ButtonTypes::tasks);
    return;
  }
  _buttonPanel->ActivateButton(Widgets::ButtonTypes::tasks);
  // The button's own badge is preferred, and the generic one is used when the template lacks it.
  ShowCounter(_tasksCounter ? _tasksCounter.get() : _counter.get(), _counterText, data->taskCount());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kTasksButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::TasksButtonElementView>("TasksButtonElementView");
  return true;
}();
}  // namespace
