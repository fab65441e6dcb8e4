#include "dialogs/progress/ProgressionDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "dialogs/progress/RatingsHelpDialog.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"
#include "dialogs/DialogsCollaborators.h"
#include "progress/mentors/MastersController.h"
#include "data/player/DailyTaskContext.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/LeagueRecords.h"
#include "ui/widgets/TimerBase.h"
#include <algorithm>

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DailyTasksListDialog, "DailyTasksListDlg", DailyTasksListDialogView)
VORL_DIALOG_RESOURCE(MultiQuestGroupsDialog, "MultiQuestGroupsDlg", MultiQuestGroupsDialogView)
VORL_GALLERY_SAMPLE(MultiQuestGroupsDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(MultiQuestTasksDialog, "MultiQuestTasksDlg", MultiQuestTasksDialogView)
VORL_GALLERY_SAMPLE(MultiQuestTasksDialog, "default", [] { return std::any(MultiQuestTasksDialog::ShowParameters{}); })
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

MastersController* Masters(const UI::AppLinks* links) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(links);
  return app ? app->mastersController : nullptr;
}
}  // namespace

uint32_t MastersQuestDialog::WaitingQuestId() const {
  const auto* task = dynamic_cast<const DailyTask*>(_parameter.dailyTask.get());
  const Config::MastersDailyTaskData* data = task ? MastersDataOf(*task) : nullptr;
  return data && data->isWaitingToStart && Masters(_links) ? data->taskId : 0;
}

void MastersQuestDialog::OnAcceptPressed(const std::string& chatMessage) {
  if (const uint32_t questId = WaitingQuestId()) {
    if (auto* view = _view()) view->DisableButtons();
    Masters(_links)->StartPadawanQuest(
        questId, chatMessage, UI::HideWhileVisible(this),
        UI::WhileAlive(this, [](MastersQuestDialog& self, const std::string& error) {
          if (auto* view = self._view()) view->ShowError(error);
        }));
    return;
  }
  // Taken out first: the accept acts once however often the button is pressed.
  auto accept = std::move(_parameter.onAcceptQuest);
  _parameter.onAcceptQuest = {};
  if (auto* view = _view()) view->Hide();
  if (accept) accept();
}

void MastersQuestDialog::OnRefusePressed() {
  const uint32_t questId = WaitingQuestId();
  if (questId == 0) {
    if (auto* view = _view()) view->HideClick();
    return;
  }
  if (auto* view = _view()) view->DisableButtons();
  Masters(_links)->RefuseQuest(questId, UI::WhileAlive(this, [](MastersQuestDialog& self) {
                                 if (auto* view = self._view()) view->HideClick();
                               }),
                               UI::WhileAlive(this, [](MastersQuestDialog& self, const std::string& error) {
                                 if (auto* view = self._view()) view->ShowError(error);
                               }));
}

namespace {
// The quest's title by its state: done, waiting to start (the first quest or a later one), running.
std::string MastersQuestTitle(const Config::MastersDailyTaskData& data) {
  const auto& texts = LocalizationData::instance();
  if (data.dailyTaskStatus == Config::DailyTaskStatus::tasksCompleted)
    return texts.GetString("ostrel_daily_tasks_task_completed", "Mission accomplished!");
  if (data.isWaitingToStart && !data.isFirstQuest)
    return texts.GetString("ostrel_masters_second_quest_title", "Do you want to take on another task?");
  return texts.GetString("ostrel_masters_first_quest_title", "Chat with a new player and get a reward");
}
}  // namespace

void MastersQuestDialogView::Fill(const UI::MastersQuestParameters& parameters) {
  const auto* task = dynamic_cast<const DailyTask*>(parameters.dailyTask.get());
  const Config::MastersDailyTaskData* data = task ? MastersDataOf(*task) : nullptr;
  if (parameters.dailyTask && !data) Logg::LogError("[MastersQuestDialog] Quest data is invalid!");
  if (_titleText && data) _titleText->SetText(MastersQuestTitle(*data));
  // The master's words as the server sent them; the player may change them before the accept.
  if (_descriptionText) _descriptionText->SetText(parameters.textForPadawan);
  if (_input) _input->SetText(parameters.textForPadawan);
  ShowQuestPart(_errorText, false);
  const bool waiting = _model() && _model()->WaitingQuestId() != 0;
  ShowQuestPart(_input, waiting);
  ShowQuestPart(_refuseButton, waiting);
  if (_acceptButtonText)
    _acceptButtonText->SetText(waiting || parameters.onAcceptQuest
                                   ? LocalizationData::instance().GetString("ostrel_masters_quest_accept", "Start task")
                                   : std::string("OK"));
  _acceptButton->SetInteractable(true);
  if (_refuseButton) _refuseButton->SetInteractable(true);
}

void MastersQuestDialogView::DisableButtons() {
  _acceptButton->SetInteractable(false);
  if (_refuseButton) _refuseButton->SetInteractable(false);
  ShowQuestPart(_errorText, false);
}

void MastersQuestDialogView::ShowError(const std::string& error) {
  // The server's answer is for the log; the player reads our own words.
  Logg::LogWarning("[MastersQuestDialog] refused: " + error);
  if (_errorText) {
    _errorText->SetText(LocalizationData::instance().GetString("masters_quest_not_sent", "That did not work. Please try again."));
    ShowQuestPart(_errorText, true);
  }
  _acceptButton->SetInteractable(true);
  if (_refuseButton) _refuseButton->SetInteractable(true);
}

void MastersQuestDialogView::OnAcceptPressed() {
  if (auto* model = _model()) model->OnAcceptPressed(_input && _input->sceneObject()->isActive() ? _input->text() : std::string());
}

void MastersQuestDialogView::OnRefusePressed() {
  if (auto* model = _model()) model->OnRefusePressed();
}
VORL_DIALOG_RESOURCE(LeagueOnboardingDialog, "LeagueOnboardingDlg", LeagueOnboardingDialogView)
VORL_DIALOG_ANSWERS(UI::LeagueOnboardingDialogKey, LeagueOnboardingDialog)
VORL_GALLERY_SAMPLE(LeagueOnboardingDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(LeaguePromoDialog, "LeaguePromoDlg", LeaguePromoDialogView)
VORL_DIALOG_RESOURCE(NewLeagueLevelsUnlockedDialog, "NewLeagueLevelsUnlockedDlg", NewLeagueLevelsUnlockedDialogView)
VORL_DIALOG_RESOURCE(TaskFinishedDialog, "TaskFinishedDialog", TaskFinishedDialogView)
VORL_DIALOG_RESOURCE(VorlesLimitForLeagueDialog, "VorlesLimitForLeagueDlg", VorlesLimitForLeagueDialogView)
VORL_GALLERY_SAMPLE(VorlesLimitForLeagueDialog, "default", [] { return std::any(); })

int64_t VorlesLimitForLeagueDialog::LeagueEndsAt(PlayerStats* player) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || config->referenceTime <= 0 || !player) return 0;
  // A hostile or broken count never makes a date past any calendar.
  const double expire = std::clamp(player->league().expire, 0.0, 3.0e9);
  return config->referenceTime + static_cast<int64_t>(expire);
}

engine::Routine VorlesLimitForLeagueDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  PlayerStats* player = app && app->playerStats ? app->playerStats : PlayerStats::Current();
  if (auto* view = _view()) view->SetEndTime(LeagueEndsAt(player));
  co_await UI::ADialogWithStatistics<VorlesLimitForLeagueDialogView>::OnShow(std::move(state), std::move(parameter));
}

void VorlesLimitForLeagueDialogView::SetEndTime(int64_t unixSeconds) {
  if (!_timer) return;
  if (unixSeconds <= 0) {
    _timer->Show(false);
    return;
  }
  _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(unixSeconds));
}


VORL_DIALOG_RESOURCE(LeaguepassUnavailableDialog, "LeaguepassUnavailableDlg", LeaguepassUnavailableDialogView)
VORL_DIALOG_ANSWERS(UI::LeaguepassUnavailableDialogKey, LeaguepassUnavailableDialog)
VORL_GALLERY_SAMPLE(LeaguepassUnavailableDialog, "waiting", [] {
  return std::any(std::string("Please wait. Rewards are being sent out and new groups are forming."));
})

void LeaguepassUnavailableDialogView::Initialize(const std::string& descriptionMsg) {
  if (_description) _description->SetText(descriptionMsg);
}

// ---- Ratings help

VORL_DIALOG_RESOURCE(RatingsHelpDialog, "RatingsHelpDlg", RatingsHelpDialogView)
VORL_DIALOG_ANSWERS(UI::RatingsHelpDialogKey, RatingsHelpDialog)
VORL_GALLERY_SAMPLE(RatingsHelpDialog, "coins", [] {
  return std::any(RatingsHelpDialog::ShowParameters{Config::RatingTopType::PurchaseCoins});
})

void RatingsHelpDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Fill(RatingsHelpParameters{});
}

void RatingsHelpDialogView::Init(Config::RatingTopType type) {
  using Config::RatingTopType;
  for (const auto& entry : _sprites)
    if (entry.type == type) {
      if (_example) _example->SetSprite(entry.sprite);
      break;
    }
  const auto& texts = LocalizationData::instance();
  std::string text;
  switch (type) {
    case RatingTopType::PurchaseCoins:
      text = texts.GetString("ostrel_ratings_help_purchase", "The indicators of this rating depend on the number of coins purchased by the players.");
      break;
    case RatingTopType::ReceiveGift:
      text = texts.GetString("ostrel_ratings_help_receive", "The indicators of this rating depend on the number of coins that players have spent on you.");
      break;
    case RatingTopType::SendGift:
      text = texts.GetString("ostrel_ratings_help_send", "The indicators of this rating depend on the number of coins spent on gifts to other players.");
      break;
  }
  _description->SetText(text);
}

}  // namespace Vorl::FeatureDialogs
