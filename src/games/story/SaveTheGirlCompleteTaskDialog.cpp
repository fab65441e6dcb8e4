/*
 * Shows a finished story task and collects its energy when the button is pressed. Fill asks the
 * model for the title and reward and keeps in _collect whether the button collects or just closes.
 * The model looks both up by task id at each call, the title in the configuration and the reward
 * in the daily task list. Both buttons close through OnClosePressed, which leaves the room, if the
 * configuration asks for it, before hiding the dialog.
 */
#include "games/story/SaveTheGirlCompleteTaskDialog.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/DailyTaskContext.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/SaveTheGirlController.h"

namespace Vorl {

VORL_DIALOG_RESOURCE(SaveTheGirlCompleteTaskDialog, "SaveTheGirlCompleteTaskDlg", SaveTheGirlCompleteTaskDialogView)
VORL_GALLERY_SAMPLE(SaveTheGirlCompleteTaskDialog, "hidden quest", [] {
  // With no controller and id 0 the title is empty and the reward 0, so the sample shows the
  // fallback title and an OK button.
  return std::any(SaveTheGirlCompleteTaskDialogParameters{nullptr, 0, true});
})

namespace {

std::string CompleteTaskText(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }

}  // namespace

std::string SaveTheGirlCompleteTaskDialog::title() const {
  const auto config = _parameters.stg ? _parameters.stg->config() : nullptr;
  // Id 0 counts as no task; an empty title makes Fill use its localized text.
  if (!config || !_parameters.taskId) return {};
  if (_parameters.hidden) {
    if (config->tasksHidden)
      for (const auto& task : *config->tasksHidden)
        if (task && task->taskId == _parameters.taskId) return task->title;
    return {};
  }
  if (config->tasks)
    for (const auto& task : *config->tasks)
      if (task && task->taskId == _parameters.taskId) return task->title;
  return {};
}

uint64_t SaveTheGirlCompleteTaskDialog::rewardEnergy() const {
  if (_parameters.hidden || !_parameters.stg) return 0;
  DailyTaskContext* list = _parameters.stg->dailyTaskStgService().dailyTaskContext();
  const auto task = list ? list->FindTask(_parameters.taskId) : nullptr;
  // Only a reward still waiting is offered: one collected from the list is gone.
  if (!task || task->status() != DailyTaskStatus::tasksCompleted) return 0;
  const auto prize = task->taskData()->GetPrize();
  uint64_t energy = 0;
  // A prize may mix products: energy counts of 5 and 10 beside some other product give 15.
  if (prize)
    for (const auto& product : prize->products)
      if (product.id == ProductType::EnergyStg) energy += product.count;
  return energy;
}

void SaveTheGirlCompleteTaskDialog::CollectReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
  DailyTaskContext* list = _parameters.stg && !_parameters.hidden ? _parameters.stg->dailyTaskStgService().dailyTaskContext() : nullptr;
  // Looked up again at the press, because the reward may have been collected elsewhere since Fill
  // read it.
  const auto task = list ? list->FindTask(_parameters.taskId) : nullptr;
  if (!task || task->status() != DailyTaskStatus::tasksCompleted) {
    if (onFailed) onFailed("The reward is no longer waiting");
    return;
  }
  task->CollectReward(std::move(onComplete), std::move(onFailed));
}

void SaveTheGirlCompleteTaskDialog::ExitRoomIfHard() {
  SaveTheGirlController* stg = _parameters.stg;
  const auto config = stg ? stg->config() : nullptr;
  if (!config || !config->roomHardExit) return;
  // Both task lists leave the room, whichever of them the finished task belongs to.
  stg->dailyTaskStgService().ExitRoom();
  stg->dailyTaskHiddenStgService().ExitRoom();
}

void SaveTheGirlCompleteTaskDialogView::Fill(const SaveTheGirlCompleteTaskDialogParameters& parameters) {
  (void)parameters;
  const SaveTheGirlCompleteTaskDialog* model = _model();
  const std::string title = model ? model->title() : std::string();
  // Server text, shown as it stands.
  _title->SetText(title.empty() ? CompleteTaskText("stg_task_done", "Task complete!") : title);
  const uint64_t energy = model ? model->rewardEnergy() : 0;
  // Holds until the next Fill; OnRewardPressed reads this flag instead of the reward, so the
  // button does what its label says.
  _collect = energy > 0;
  _rewardText->sceneObject()->SetActive(_collect);
  if (_collect) _rewardText->SetText("+" + std::to_string(energy) + " ⚡");
  _rewardButtonText->SetText(_collect ? CompleteTaskText("collect", "Collect") : CompleteTaskText("ok", "OK"));
  _rewardButton->SetInteractable(true);
}

void SaveTheGirlCompleteTaskDialogView::OnRewardPressed() {
  auto* model = _model();
  if (!model) return;
  if (!_collect) return OnClosePressed();
  // The answer may come after the view is gone, so the callback holds it weakly and closes it only
  // if it still exists.
  auto weak = this->weak<SaveTheGirlCompleteTaskDialogView>();
  // One collection: the button is off from the press to the server's answer, and stays off after it.
  StartCallbackRequest(_rewardButton, [model, weak](auto done, auto failed) {
    model->CollectReward(
        [done, weak] {
          done();
          if (auto* self = weak.get()) self->OnClosePressed();
        },
        [failed](const std::string& error) {
          Logg::LogError("[SaveTheGirlCompleteTaskDialog] " + error);
          failed(error);
        });
  });
}

void SaveTheGirlCompleteTaskDialogView::OnClosePressed() {
  if (auto* model = _model()) model->ExitRoomIfHard();
  Hide();
}

}  // namespace Vorl
