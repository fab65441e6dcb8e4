/*
 * Runs the free mentors' screen: the view passes button presses to the view model, which asks the
 * controller and then tells the view what to show. A mentor gets the statistics at once; another
 * player goes from the welcome panel to the languages, and an accepted choice marks the player a
 * mentor before the statistics load. The reward amount is shared through the controller's
 * `mentorsCurrentData`, which the buttons read again at each refill. A failed reward or
 * acceptance, like a refusal announced by the controller, leads back to the previous screen.
 */
#include "progress/mentors/FreeMentorsScreen.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/StoryEventContestRecords.h"
#include "progress/ProgressCollaborators.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MentorsLanguagePanel.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(FreeMentorsScreen, "FreeMentorsScreen", FreeMentorsScreenView)

namespace {
constexpr const char* kFreeMentorsPlace = "FreeMentorsScreen";
UI::Openers* FreeMentorsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// ---- Model

FreeMentorsController* FreeMentorsScreen::controller() const {
  // Null when the links carry no progress record, so callers test the result before using it.
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->freeMentorsController : nullptr;
}

void FreeMentorsScreen::SendClick(const std::string& value) { Statistic::Send("click_button", value, kFreeMentorsPlace); }

engine::Routine FreeMentorsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  FreeMentorsController* mentors = controller();
  if (mentors) {
    // Dropping the former registration first keeps a second showing without a hiding in between
    // from leaving two handlers, which would go back twice.
    mentors->onRefusingMentorship.RemoveRegistration(_refusingSubscription);
    _refusingSubscription = mentors->onRefusingMentorship.Add([life = std::weak_ptr<char>(_life), this] {
      if (!life.expired()) GoPreviousScreen();
    });
  }
  // Read once, so that the panels and the number of statistics loads follow the same answer even
  // if the flag changes meanwhile.
  const bool mentor = FreeMentorsController::isFreeMentor();
  if (auto* view = _view()) view->SetupPanels(mentor);
  // A mentor's statistics are asked twice in a row, as the server counts the second ask.
  Merovint::Utils::CoroutinesHost::StartCoroutine(LoadStats(mentor ? 2 : 1));
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine FreeMentorsScreen::OnHiding(UI::ProgressStatePtr state) {
  if (auto* mentors = controller()) mentors->onRefusingMentorship.RemoveRegistration(_refusingSubscription);
  _refusingSubscription = 0;
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

engine::Routine FreeMentorsScreen::LoadStats(int times) {
  std::weak_ptr<char> life = _life;
  for (int i = 0; i < times; ++i) {
    // Looked up again on each round and once more after the loop, since the links may give another
    // answer after a wait.
    FreeMentorsController* mentors = controller();
    if (!mentors) co_return;
    co_await mentors->LoadStats();
    if (life.expired()) co_return;
  }
  FreeMentorsController* mentors = controller();
  // The mentor flag is tested after the loads: a player who isn't a mentor, or stopped being one
  // during the wait, has the statistics loaded but not shown. After a failed load the kept
  // statistics still fill the view.
  if (!mentors || !FreeMentorsController::isFreeMentor() || !mentors->mentorsCurrentData) co_return;
  if (auto* view = _view()) view->Fill(*mentors->mentorsCurrentData);
}

engine::Routine FreeMentorsScreen::TakeReward(UI::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  FreeMentorsController* mentors = controller();
  if (!mentors) {
    state->OnFailed("Error on getting reward!");
    co_return;
  }
  // Ward 0 stands for the whole amount shown on the button, not for a single ward.
  co_await state->SafeContinue(mentors->GetReward(state, 0));
  // The screen may be gone after the wait, so this comes before `mentors`, the view or the
  // navigation is touched.
  if (life.expired()) co_return;
  if (state->isFailed()) {
    GoPreviousScreen();
    co_return;
  }
  // Zeroing the controller's amount comes before the refill, which reads it from there; the button
  // then says there are no coins without another load.
  mentors->NullingReward();
  if (auto* view = _view()) view->RefillButtons();
}

engine::Routine FreeMentorsScreen::ChooseLanguages(UI::ProgressStatePtr state, std::vector<std::string> languages) {
  std::weak_ptr<char> life = _life;
  FreeMentorsController* mentors = controller();
  if (!mentors) {
    state->OnFailed("Error on accepting mentorship!");
    co_return;
  }
  co_await state->SafeContinue(mentors->AcceptMentorship(state, true, std::move(languages)));
  if (life.expired()) co_return;
  if (state->isFailed()) {
    GoPreviousScreen();
    co_return;
  }
  // Must come before LoadStats, which fills the view only for a mentor; otherwise the panels would
  // close over empty statistics.
  FreeMentorsController::ActivateMentorship();
  if (auto* view = _view()) view->HidePanels();
  Merovint::Utils::CoroutinesHost::StartCoroutine(LoadStats(1));
}

void FreeMentorsScreen::GoPreviousScreen() {
  if (auto* ui = FreeMentorsUi()) ui->ShowPreviousScreen();
}

void FreeMentorsScreen::OpenChats() {
  if (auto* ui = FreeMentorsUi()) ui->ShowScreenNamed("DialogsScreen", {});
}

void FreeMentorsScreen::ShowRulesDialog() {
  if (auto* ui = FreeMentorsUi()) ui->ShowDialogOverOthers<UI::FreeMentorsRulesDialogKey>();
}

// Only opens the dialog. This screen sends no refusal itself and leaves when
// `onRefusingMentorship` is raised.
void FreeMentorsScreen::RefuseMentorship() {
  if (auto* ui = FreeMentorsUi()) ui->ShowDialogOverOthers<UI::FreeMentorsRefuseDialogKey>();
}

// ---- View

void FreeMentorsScreenView::SetupPanels(bool isFreeMentor) {
  // A mentor sees neither panel. Anyone else starts at the welcome panel, even if the language
  // panel was left open by an earlier showing.
  if (isFreeMentor) {
    HidePanels();
    return;
  }
  if (_languagePanel) _languagePanel->sceneObject()->SetActive(false);
  if (!_welcomePanel) return;
  _welcomePanel->sceneObject()->SetActive(true);
  // The panel keeps these callbacks, so they hold the view weakly and look it up again at each
  // press.
  auto self = weak<FreeMentorsScreenView>();
  _welcomePanel->Init(
      [self] {
        FreeMentorsScreen::SendClick("acceptMentorship");
        if (auto* v = self.get()) v->ShowLanguages();
      },
      [self] {
        FreeMentorsScreen::SendClick("refuseMentorship");
        if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->GoPreviousScreen();
      });
}

void FreeMentorsScreenView::HidePanels() {
  if (_welcomePanel) _welcomePanel->sceneObject()->SetActive(false);
  if (_languagePanel) _languagePanel->sceneObject()->SetActive(false);
}

// Swaps the welcome panel for the languages. Cancelling there goes to the previous screen, not
// back to the welcome panel.
void FreeMentorsScreenView::ShowLanguages() {
  if (_welcomePanel) _welcomePanel->sceneObject()->SetActive(false);
  if (!_languagePanel) return;
  _languagePanel->sceneObject()->SetActive(true);
  auto self = weak<FreeMentorsScreenView>();
  _languagePanel->Initialize(
      [self](const std::vector<std::string>& languages) {
        if (auto* v = self.get()) v->OnLanguagesAccepted(languages);
      },
      [self] {
        if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->GoPreviousScreen();
      });
}

void FreeMentorsScreenView::OnLanguagesAccepted(const std::vector<std::string>& languages) {
  if (!_languagePanel) return;
  // The languages are captured by value, as the reference belongs to the panel's call and the
  // request goes on after it.
  StartRequest(_languagePanel->acceptButton(), [model = _viewModel(), languages](UI::ProgressStatePtr state) {
    return model->ChooseLanguages(std::move(state), languages);
  });
}

// Puts the count into the translated pattern: for 1, "{min} of {max}\nconditions" becomes "1 of
// 3\nconditions". Only the first occurrence of each placeholder is replaced, and a translation
// without one keeps its text.
std::string FreeMentorsScreenView::conditionTitle(int passed) const {
  std::string title =
      LocalizationData::instance().GetString("ostrel_free_mentors_statistic_ward_steps_add_1", "{min} of {max}\nconditions");
  auto put = [&title](const std::string& what, const std::string& with) {
    if (auto at = title.find(what); at != std::string::npos) title.replace(at, what.size(), with);
  };
  put("{min}", std::to_string(passed));
  put("{max}", "3");
  return title;
}

void FreeMentorsScreenView::Fill(const Network::FreeMentorsGetStatsResponse& stats) {
  auto number = [](engine::Text* text, int32_t value) {
    if (text) text->SetText(std::to_string(value));
  };
  number(_totalWardsText, stats.totalWardsCount);
  number(_newWardsText, stats.newWardsCount);
  number(_activeWardsText, stats.activeWardsCount);
  number(_noConditionsText, stats.noConditionsPassed);
  number(_oneConditionText, stats.oneConditionPassed);
  number(_twoConditionsText, stats.twoConditionsPassed);
  number(_threeConditionsText, stats.threeConditionsPassed);
  if (_noConditionsTitle) _noConditionsTitle->SetText(conditionTitle(0));
  if (_oneConditionTitle) _oneConditionTitle->SetText(conditionTitle(1));
  if (_twoConditionsTitle) _twoConditionsTitle->SetText(conditionTitle(2));
  // Both values are stored before RefillButtons, which decides from them which buttons can be
  // pressed.
  _rewardCoins = stats.rewardCoinsAmount;
  _totalWards = stats.totalWardsCount;
  RefillButtons();
}

void FreeMentorsScreenView::RefillButtons() {
  // The controller's amount wins over the stored one, so a reward just collected shows as 0;
  // without statistics there the last stored amount stays.
  if (auto* model = _viewModel(); model && model->controller() && model->controller()->mentorsCurrentData)
    _rewardCoins = model->controller()->mentorsCurrentData->rewardCoinsAmount;
  // With 30 coins the untranslated button reads "Pick up 30", shows the icon and can be pressed;
  // with 0 it reads "No coins", hides the icon and is disabled.
  const bool coins = _rewardCoins >= 1;
  _rewardTextShown = coins ? LocalizationData::instance().GetString("ostrel_receive", "Pick up") + " " + std::to_string(_rewardCoins)
                           : LocalizationData::instance().GetString("ostrel_free_mentors_statistic_no_money", "No coins");
  if (_rewardButtonText) _rewardButtonText->SetText(_rewardTextShown);
  if (_rewardCoinIcon) _rewardCoinIcon->SetActive(coins);
  if (_takeRewardButton) _takeRewardButton->SetInteractable(coins);
  // Chats open only with at least one ward, by the total of the last Fill.
  if (_chatsButton) _chatsButton->SetInteractable(_totalWards > 0);
}

void FreeMentorsScreenView::OnTakeRewardPressed() {
  FreeMentorsScreen::SendClick("takeReward");
  // The request is tied to the pressed button, and the state it supplies is the one TakeReward
  // fails when the reward can't be had.
  StartRequest(_takeRewardButton, [model = _viewModel()](UI::ProgressStatePtr state) { return model->TakeReward(std::move(state)); });
}

void FreeMentorsScreenView::OnChatsPressed() {
  FreeMentorsScreen::SendClick("chat");
  if (auto* model = _viewModel()) model->OpenChats();
}

void FreeMentorsScreenView::OnRulesPressed() {
  FreeMentorsScreen::SendClick("rules");
  if (auto* model = _viewModel()) model->ShowRulesDialog();
}

void FreeMentorsScreenView::OnRefusePressed() {
  FreeMentorsScreen::SendClick("refuse");
  if (auto* model = _viewModel()) model->RefuseMentorship();
}

void FreeMentorsScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl
