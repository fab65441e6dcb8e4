/*
 * Shows a medal won in a ratings top and takes it with one button. The button calls TakeReward,
 * which picks between two ways: collect the medal at once when the shared batch is already marked
 * as agreed, or run SendTake to ask the server first. SendTake marks the batch after a successful
 * answer, so dialogs holding the same batch take the first way from then on. The medals screen is
 * opened right after the choice, without waiting for the answer.
 */
#include "dialogs/progress/RatingRewardsDialog.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/IRewardsClaim.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/MastersRecords.h"
#include "net/records/RatingRecords.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "analytics/Statistic.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(RatingRewardsDialog, "RatingRewardsDlg", RatingRewardsDialogView)
VORL_DIALOG_ANSWERS(UI::RatingRewardsDialogKey, RatingRewardsDialog)

// ---- Model

engine::Routine RatingRewardsDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) {
  // A show starts a new round: the guard stays set after a failed request too, until this reset.
  _taking = false;
  if (given) {
    _rewardByInterval = given->rewardByInterval;
    // Without a batch from the caller the dialog gets a fresh, unmarked one, so its press asks the
    // server.
    _isRewardTaking = given->batch ? given->batch : std::make_shared<RatingRewardsBatch>();
    if (auto* view = _view(); view && _rewardByInterval) view->Initialize(*_rewardByInterval);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void RatingRewardsDialog::TakeReward() {
  // One take a dialog, however often the button is pressed.
  if (_taking) return;
  _taking = true;
  if (!_isRewardTaking) _isRewardTaking = std::make_shared<RatingRewardsBatch>();
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  IRewardsClaim* claim = app ? app->rewardsController : nullptr;
  // The mark is looked at before claim, as CollectAndHide copes with a missing rewards controller
  // itself and hides the view regardless.
  if (_isRewardTaking->isRewardTaking) {
    CollectAndHide();
  } else if (claim) {
    // The dialog goes in as a weak pointer and the batch and reward as shared ones, so the answer
    // can still be booked after the dialog is destroyed.
    engine::Routines::Start(nullptr, SendTake(std::dynamic_pointer_cast<RatingRewardsDialog>(shared_from_this()), _isRewardTaking,
                                              _rewardByInterval));
  } else {
    Logg::LogError("Take rewards failed: no rewards feature");
    if (auto* view = _view()) view->Hide();
  }
  // Reached from all three branches, so the medals screen is asked for even when the take could
  // not be sent.
  GoToAchievementsScreen();
}

// The medal goes into the medals' records once the server agreed, also when the dialog has gone
// meanwhile; the rest of the load's dialogs then take theirs without asking again.
engine::Routine RatingRewardsDialog::SendTake(std::weak_ptr<RatingRewardsDialog> self, std::shared_ptr<RatingRewardsBatch> batch,
                                              std::shared_ptr<const Config::RatingsRewardByInterval> reward) {
  // claim is a plain pointer used again after the wait, so a weak handle on the collaborators'
  // lifetime is kept beside it.
  std::weak_ptr<char> lifetime;
  IRewardsClaim* claim = nullptr;
  if (auto model = self.lock()) {
    const DialogsCollaborators* app = DialogsCollaborators::Of(model->_links);
    if (app) {
      lifetime = app->lifetime;
      claim = app->rewardsController;
    }
  }
  if (!claim) co_return;
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await claim->GetRewardRequest(state, RewardsType::ratings);
  // The collaborators are gone, so claim must not be touched any more; the batch stays unmarked.
  if (lifetime.expired()) co_return;
  if (state->isSuccess()) {
    batch->isRewardTaking = true;
    if (reward && reward->medal) claim->CollectMedal(*reward->medal);
  } else {
    Logg::LogError("Take rewards failed: " + state->error());
  }
  // Success and failure both end here, so a refused take closes the dialog as well.
  if (auto model = self.lock())
    if (auto* view = model->_view()) view->Hide();
}

void RatingRewardsDialog::CollectAndHide() {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  IRewardsClaim* claim = app ? app->rewardsController : nullptr;
  if (claim && _rewardByInterval && _rewardByInterval->medal) claim->CollectMedal(*_rewardByInterval->medal);
  if (auto* view = _view()) view->Hide();
}

void RatingRewardsDialog::GoToAchievementsScreen() {
  Statistic::Send("achievement_medals_screen_open", "", "fromRatingRewardDialog");
  // The links' manager wins; the global one is a fallback, asked for only when it exists, and with
  // neither the screen counts as not open.
  const UI::UIManager* manager = _links && _links->uiManager ? _links->uiManager : (UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr);
  const UI::IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  if (screen && screen->name() == "AchievementMedalsScreen") return;
  AchievementMedalsOpenParameters parameters;
  parameters.openTabIdx = 1;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("AchievementMedalsScreen", std::any(parameters));
}

// ---- View

const std::map<Config::RatingTopInterval, std::string> RatingRewardsDialogView::_intervalsKeys = {
    {Config::RatingTopInterval::Day, "ostrel_ratings_rewards_dialog_day"},
    {Config::RatingTopInterval::Week, "ostrel_ratings_rewards_dialog_week"},
    {Config::RatingTopInterval::Month, "ostrel_ratings_rewards_dialog_month"},
};

std::string RatingRewardsDialogView::GetTextByInterval(Config::RatingTopInterval interval) {
  const auto key = _intervalsKeys.find(interval);
  // An interval outside the table yields an empty text, so {interval} vanishes from the sentence.
  if (key == _intervalsKeys.end()) return {};
  // The default is the key's last word ("day", "week", "month").
  return LocalizationData::instance().GetString(key->second, key->second.substr(key->second.rfind('_') + 1));
}

void RatingRewardsDialogView::Initialize(const Config::RatingsRewardByInterval& rewardData) {
  const Config::AchievementMedal* medal = rewardData.medal.get();
  if (medal && _medal && GameConfig::hasInstance())
    _medal->Load(GameConfig::instance()->GetAchievementMedalsImageUrl(static_cast<int>(medal->currentStage), static_cast<int>(medal->medalType),
                                                                       MedalSize::big),
                 0.3f);
  // A medal of another version, or a count of 0, hides the counter; the gallery sample below,
  // ratingLeagues with 3, shows it with "3".
  const bool counted = medal && medal->version == MedalVersion::ratingLeagues && medal->count > 0;
  if (_counter) _counter->SetActive(counted);
  if (_counterText) _counterText->SetText(std::to_string(medal ? medal->count : 0));
  // With the default texts, place 2 in the week's top reads "You took 2 place in the ranking
  // week!".
  _description->SetMarkup(engine::Markup::Format(
      LocalizationData::instance().GetString("ostrel_ratings_rewards_dialog_description", "You took {amount} place in the ranking {interval}!"),
      {{"{amount}", std::to_string(rewardData.place)}, {"{interval}", GetTextByInterval(rewardData.interval)}}));
  if (_okButton) _okButton->SetInteractable(true);
}

void RatingRewardsDialogView::OnToAchievementsPressed() {
  if (_okButton) _okButton->SetInteractable(false);
  if (auto* model = _model()) model->TakeReward();
}

// A second place of the week's top of gifts given.
VORL_GALLERY_SAMPLE(RatingRewardsDialog, "week", [] {
  auto reward = std::make_shared<Config::RatingsRewardByInterval>();
  reward->interval = Config::RatingTopInterval::Week;
  reward->place = 2;
  reward->medal = std::make_shared<Config::AchievementMedal>();
  reward->medal->version = MedalVersion::ratingLeagues;
  reward->medal->currentStage = 2;
  reward->medal->count = 3;
  RatingRewardsDialog::ShowParameters parameters;
  parameters.rewardByInterval = reward;
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
