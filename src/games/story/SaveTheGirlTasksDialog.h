#pragma once
// The story's tasks from the room: the energy bar and the task rows; a task's start makes it the
// one pursued (its completion then tells so) and leads to where it is done, after the story's
// tutorial when that runs.
#include <functional>
#include <memory>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
}
namespace Vorl {
class DailyTask;
class EnergyBar;
class SaveTheGirlController;
class TaskListPanelView;

class SaveTheGirlTasksDialogView;
class SaveTheGirlTasksDialog : public UI::ADialogWith<UI::NoParameter, SaveTheGirlTasksDialogView> {
 public:
  VORL_UI_MODEL(SaveTheGirlTasksDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  SaveTheGirlController* saveTheGirlController() const;
  // The task becomes the pursued one, then the way to it opens (after the tutorial when it runs).
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  void OnTrySelectCurrentTask(std::function<void()> onComplete);
};

class SaveTheGirlTasksDialogView : public UI::AnimatedAppearDialogView<SaveTheGirlTasksDialog> {
 public:
  void Initialize(SaveTheGirlController* stg);
  TaskListPanelView* tasksPanel() const;

 protected:
  void OnHide() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(EnergyBar, _energyBar);
  VORL_PART(engine::SceneObject, _tasksPanel);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl
