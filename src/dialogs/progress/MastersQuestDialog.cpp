#include "dialogs/progress/MastersQuestDialog.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/DailyTaskContext.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "progress/mentors/DailyTaskMastersService.h"
#include "progress/mentors/MastersController.h"
#include "progress/pass/DailyTaskPanels.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(DailyTaskItemWithoutButton);

VORL_DIALOG_RESOURCE(MastersQuestDialog, "MastersQuestDlg", MastersQuestDialogView)
VORL_DIALOG_ANSWERS(UI::MastersQuestDialogKey, MastersQuestDialog)
VORL_GALLERY_SAMPLE(MastersQuestDialog, "default", [] {
  MastersQuestDialog::ShowParameters parameters;
  parameters.textForPadawan = "Let us <b>play</b> together";
  parameters.onAcceptQuest = [] {};
  return std::any(parameters);
})

namespace {
void ShowQuestPart(engine::UiBehaviour* part, bool show) {
  if (part && part->sceneObject()->isActive() != show) part->sceneObject()->SetActive(show);
}

std::string QuestText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

const Config::MastersDailyTaskData* QuestDataOf(const IDailyTask* task) {
  const auto* daily = dynamic_cast<const DailyTask*>(task);
  return daily ? MastersDataOf(*daily) : nullptr;
}
}  // namespace

// ---- The model

MastersController* MastersQuestDialog::masters() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->mastersController : nullptr;
}

void MastersQuestDialog::OnParameter(const UI::MastersQuestParameters& parameters) {
  _onAcceptQuest = parameters.onAcceptQuest;
  const Config::MastersDailyTaskData* data = QuestDataOf(parameters.dailyTask.get());
  _questData = data ? std::make_shared<const Config::MastersDailyTaskData>(*data) : nullptr;
  // Place and reference go out with the show already.
  _customStatPlc = _questData ? std::to_string(_questData->taskIdStat) : std::string();
  _customStatRef = _questData && _questData->padawanProfile ? std::to_string(_questData->padawanProfile->userId) : std::string();
}

void MastersQuestDialog::AcceptQuest(uint32_t questId, const std::string& chatMessage, std::function<void()> onCompleted) {
  MastersController* controller = masters();
  if (!controller) {
    // Without the controller the opener's accept starts it; it acts once.
    auto accept = std::move(_onAcceptQuest);
    _onAcceptQuest = nullptr;
    if (accept) accept();
    if (onCompleted) onCompleted();
    return;
  }
  // The controller's start marks the quest accepted itself (and puts it back when refused), so
  // the opener's accept, which would start it a second time, is not run as well.
  _onAcceptQuest = nullptr;
  controller->StartPadawanQuest(questId, chatMessage, UI::WhileAlive(this, [onCompleted](MastersQuestDialog&) {
                                  if (onCompleted) onCompleted();
                                }),
                                UI::WhileAlive(this, [](MastersQuestDialog& self, const std::string& error) {
                                  if (auto* view = self._view()) view->ShowError(error);
                                }));
}

void MastersQuestDialog::RefuseQuest(uint32_t questId) {
  MastersController* controller = masters();
  if (!controller) {
    if (auto* view = _view()) view->HideClick();
    return;
  }
  controller->RefuseQuest(questId, UI::WhileAlive(this, [](MastersQuestDialog& self) {
                            if (auto* view = self._view()) view->HideClick();
                          }),
                          UI::WhileAlive(this, [](MastersQuestDialog& self, const std::string& error) {
                            if (auto* view = self._view()) view->ShowError(error);
                          }));
}

void MastersQuestDialog::GoToMastersScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("MastersInfoScreen", {});
}

void MastersQuestDialog::SetStatVal(const std::string& valSuffix) { _customStatVal = std::string("MastersQuestDialog") + valSuffix; }

void MastersQuestDialog::SendButtonStat() const { SendPopupButtonClick(_customStatPlc, _customStatRef); }

// ---- The view

void MastersQuestDialogView::Initialize(const std::shared_ptr<IDailyTask>& dailyTask, const std::string& textForPadawan) {
  _dailyTask = dailyTask;
  const Config::MastersDailyTaskData* data = QuestDataOf(dailyTask.get());
  ShowQuestPart(_errorText, false);
  if (!data) {
    Logg::LogError("[MastersQuestDialog] Quest data is invalid!");
    return;
  }
  SetState(*data);
  if (_questView)
    if (auto task = std::dynamic_pointer_cast<DailyTask>(dailyTask)) _questView->Initialize(task, nullptr);
  // The master's words as stored; the player may change them before the start.
  if (_input) _input->SetText(textForPadawan);
}

void MastersQuestDialogView::SetState(const Config::MastersDailyTaskData& data) {
  ShowQuestPart(_input, false);
  MastersQuestDialog* model = _model();
  std::string title, button, suffix;
  bool refuse = false;
  if (data.dailyTaskStatus == Config::DailyTaskStatus::tasksCompleted) {
    title = QuestText("ostrel_daily_tasks_task_completed", "Mission accomplished!");
    button = QuestText("take_reward", "Collect your reward");
    _okAction = data.isFirstQuest ? OkAction::CollectReward : OkAction::MastersScreen;
    suffix = "Reward";
  } else if (data.isWaitingToStart) {
    title = data.isFirstQuest ? QuestText("ostrel_masters_first_quest_title", "Chat with a new player and get a reward")
                              : QuestText("ostrel_masters_second_quest_title", "Do you want to take on another task?");
    button = data.options ? data.options->buttonText : std::string();
    if (button.empty()) button = QuestText("ostrel_masters_quest_accept", "Start task");
    _okAction = OkAction::Accept;
    suffix = "NewQuest";
    refuse = true;
    ShowQuestPart(_input, true);
  } else {
    title = QuestText("ostrel_masters_first_quest_title", "Chat with a new player and get a reward");
    button = QuestText("ok", "Ok");
    _okAction = OkAction::Close;
    suffix = "Info";
  }
  if (_titleText) _titleText->SetText(title);
  // The task's button text is the server's: shown plain.
  if (_okButtonText) _okButtonText->SetText(button);
  ShowQuestPart(_refuseButton, refuse);
  _okButton->SetInteractable(true);
  if (_refuseButton) _refuseButton->SetInteractable(true);
  if (model) model->SetStatVal(suffix);
}

void MastersQuestDialogView::OnOkPressed() {
  MastersQuestDialog* model = _model();
  if (!_okButton->interactable() || !model) return;
  model->SendButtonStat();
  switch (_okAction) {
    case OkAction::Accept: {
      const Config::MastersDailyTaskData* data = model->questData();
      std::shared_ptr<Profile> profile;
      if (data && data->padawanProfile) {
        profile = std::make_shared<Profile>();
        static_cast<ShortProfile&>(*profile) = *data->padawanProfile;
      }
      OnAcceptQuest(profile);
      return;
    }
    case OkAction::CollectReward:
      OnCollectRewardPressed();
      return;
    case OkAction::MastersScreen:
      ShowMastersInfoScreen();
      return;
    case OkAction::Close:
      HideClick();
      return;
  }
}

void MastersQuestDialogView::OnAcceptQuest(const std::shared_ptr<Profile>& profile) {
  MastersQuestDialog* model = _model();
  const Config::MastersDailyTaskData* data = model ? model->questData() : nullptr;
  if (!data) return;
  DisableButtons();
  std::shared_ptr<IDailyTask> task = _dailyTask;
  model->AcceptQuest(data->taskId, _input ? _input->text() : std::string(),
                     UI::WhileAlive(this, [task, profile](MastersQuestDialogView& self) {
                       if (task && UI::Openers::hasInstance()) UI::Openers::instance()->OpenDailyTaskTarget(*task, profile.get());
                       self.Hide();
                     }));
}

void MastersQuestDialogView::OnRefuseButtonPressed() {
  MastersQuestDialog* model = _model();
  const Config::MastersDailyTaskData* data = model ? model->questData() : nullptr;
  if (!data || (_refuseButton && !_refuseButton->interactable())) return;
  DisableButtons();
  model->RefuseQuest(data->taskId);
}

void MastersQuestDialogView::OnCollectRewardPressed() {
  DisableButtons();
  if (_questView) _questView->CollectReward();
  HideClick();
}

void MastersQuestDialogView::ShowMastersInfoScreen() {
  if (auto* model = _model()) model->GoToMastersScreen();
  HideClick();
}

void MastersQuestDialogView::DisableButtons() {
  _okButton->SetInteractable(false);
  if (_refuseButton) _refuseButton->SetInteractable(false);
  ShowQuestPart(_errorText, false);
}

void MastersQuestDialogView::ShowError(const std::string& error) {
  // The server's answer is for the log; the player reads our own words.
  Logg::LogWarning("[MastersQuestDialog] refused: " + error);
  if (_errorText) {
    _errorText->SetText(QuestText("masters_quest_not_sent", "That did not work. Please try again."));
    ShowQuestPart(_errorText, true);
  }
  _okButton->SetInteractable(true);
  if (_refuseButton) _refuseButton->SetInteractable(true);
}

}  // namespace Vorl::FeatureDialogs
