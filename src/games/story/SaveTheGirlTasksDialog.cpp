/*
 * Lists the story's tasks in a dialog and turns a press on a row into the way to that task's
 * target. Showing hands the story controller to the view before the base dialog's own showing
 * runs. A row press travels from the view back to the model, which records the task, lets an
 * active tutorial go first and then opens the target. The controller and the opener are looked up
 * through the dialog's links at each use, and either may be absent. Hiding clears the energy bar
 * and the rows.
 */
#include "games/story/SaveTheGirlTasksDialog.h"

#include "data/player/DailyTaskContext.h"
#include "games/story/DailyTaskStgService.h"
#include "games/story/EnergyBar.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/StoryCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TaskListPanelView.h"

VORL_PART_BINDING(Vorl::EnergyBar);

namespace Vorl {

VORL_DIALOG_RESOURCE(SaveTheGirlTasksDialog, "SaveTheGirlTasksDlg", SaveTheGirlTasksDialogView)
VORL_GALLERY_SAMPLE(SaveTheGirlTasksDialog, "default", [] { return std::any(); })

namespace {

const StoryCollaborators* StoryOf(const UI::AppLinks* links) { return links ? links->collaborators<StoryCollaborators>() : nullptr; }

}  // namespace

SaveTheGirlController* SaveTheGirlTasksDialog::saveTheGirlController() const {
  const StoryCollaborators* record = StoryOf(_links);
  return record ? record->saveTheGirlController : nullptr;
}

engine::Routine SaveTheGirlTasksDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  if (auto* view = _view()) view->Initialize(saveTheGirlController());
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void SaveTheGirlTasksDialog::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  if (!task) return;
  SaveTheGirlController* stg = saveTheGirlController();
  // Task data that does not implement the short-data interface is not recorded, yet its target
  // still opens.
  if (stg)
    if (const auto* data = dynamic_cast<const Config::IDailyTaskShortData*>(task->taskData().get())) stg->dailyTaskStgService().SetTask(data);
  const StoryCollaborators* record = StoryOf(_links);
  std::function<void(const DailyTask&)> open = record ? record->openTaskTarget : nullptr;
  // The task and the opener are captured by value and the dialog is not, since the tutorial
  // receives this callback while the dialog is told to hide just below.
  OnTrySelectCurrentTask([task, open] {
    if (open) open(*task);
  });
  if (auto* view = _view()) view->Hide();
}

void SaveTheGirlTasksDialog::OnTrySelectCurrentTask(std::function<void()> onComplete) {
  SaveTheGirlController* stg = saveTheGirlController();
  if (stg && stg->isTutorialActive()) {
    // The callback now belongs to the tutorial; the return keeps it from also being run here.
    stg->CheckTutorial("SaveTheGirlTasksDialog", std::move(onComplete));
    return;
  }
  if (onComplete) onComplete();
}

TaskListPanelView* SaveTheGirlTasksDialogView::tasksPanel() const {
  return _tasksPanel ? _tasksPanel->FindComponent<TaskListPanelView>() : nullptr;
}

void SaveTheGirlTasksDialogView::Initialize(SaveTheGirlController* stg) {
  // The row callback holds a weak handle, so a press that arrives after the view is gone does
  // nothing.
  auto self = weak<SaveTheGirlTasksDialogView>();
  if (TaskListPanelView* panel = tasksPanel())
    panel->ShowTasksLeavingTargets(stg ? stg->dailyTaskStgService().dailyTaskContext() : nullptr, [self](const std::shared_ptr<DailyTask>& task) {
      auto* view = self.get();
      if (SaveTheGirlTasksDialog* model = view ? view->_model() : nullptr) model->OnSelectCurrentTask(task);
    });
  if (_energyBar && stg) _energyBar->Init(stg);
}

void SaveTheGirlTasksDialogView::OnHide() {
  AnimatedAppearDialogView::OnHide();
  if (_energyBar) _energyBar->Clear();
  if (TaskListPanelView* panel = tasksPanel()) panel->ClearTasks();
}

}  // namespace Vorl
