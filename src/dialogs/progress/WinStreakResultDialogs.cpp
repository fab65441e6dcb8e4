/*
 * Drives the endings of a win streak, one dialog for a win and one for a loss. On a win the view
 * disables its button and asks the model, which asks the win streak service for the share; success
 * comes back as the prize's flight and then a hide, an error as an enabled button. On a loss,
 * hiding the dialog reports the drop, guarded by a flag that a new show resets. The share's
 * callbacks go through WhileAlive, because the dialog can be gone when the answer arrives.
 */
#include "dialogs/progress/WinStreakResultDialogs.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pass/WinStreakViews.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(WinStreakUserAvatar);

VORL_DIALOG_RESOURCE(WinStreakWinDialog, "WinStreakWinDlg", WinStreakWinDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakWinDialogKey, WinStreakWinDialog)
VORL_GALLERY_SAMPLE(WinStreakWinDialog, "default", [] {
  UI::WinStreakWinParameters parameters;
  parameters.mainReward = ProductBasic{5000, ProductType::Coins};
  parameters.currentReward = ProductBasic{1000, ProductType::Coins};
  return std::any(parameters);
})
VORL_DIALOG_RESOURCE(WinStreakLoseDialog, "WinStreakLoseDlg", WinStreakLoseDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakLoseDialogKey, WinStreakLoseDialog)
VORL_GALLERY_SAMPLE(WinStreakLoseDialog, "default", [] { return std::any(); })

namespace {
WinStreakService* StreakService(const UI::AppLinks* links) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(links);
  return app ? app->winStreakService : nullptr;
}
}  // namespace

// ---- The won tour

WinStreakService* WinStreakWinDialog::service() const { return StreakService(_links); }

// The view has already disabled its button, so a path that leaves the dialog open has to enable it
// again: here when there is no service, and in the error callback below.
void WinStreakWinDialog::GetReward() {
  SendPopupButtonClick("get_reward");
  WinStreakService* streak = service();
  if (!streak) {
    if (auto* view = _view()) view->UnlockButton();
    return;
  }
  streak->GetReward(UI::WhileAlive(this,
                                   [](WinStreakWinDialog& self) {
                                     if (auto* view = self._view()) view->PlayRewardAnimation();
                                   }),
                    UI::WhileAlive(this, [](WinStreakWinDialog& self, const std::string& error) {
                      Logg::LogWarning("[WinStreakWinDialog] the share was not taken: " + error);
                      if (auto* view = self._view()) view->UnlockButton();
                    }));
}

void WinStreakWinDialogView::Fill(const UI::WinStreakWinParameters& parameters) {
  const auto& texts = LocalizationData::instance();
  if (_titleText) _titleText->SetText(texts.GetString("congrats", "Congrats!"));
  if (_descriptionText)
    _descriptionText->SetText(
        texts.GetString("ostrel_win_streak_win_description", "You shared the reward with other participants who made a winning streak!"));
  // An absent reward empties the label, so the count of an earlier show can't remain.
  if (_currentRewardText) _currentRewardText->SetText(parameters.currentReward ? std::to_string(parameters.currentReward->count) : "");
  if (_userAvatar)
    if (const Profile* own = PlayerStats::OwnProfile()) _userAvatar->Initialize(*own);
  // A view shown again may still have the button disabled by the previous take.
  _rewardButton->SetInteractable(true);
}

void WinStreakWinDialogView::GetReward() {
  // The disabled button marks a take in progress: a second press ends here until UnlockButton or a
  // new Fill enables it.
  if (!_rewardButton->interactable()) return;
  _rewardButton->SetInteractable(false);
  if (auto* model = _model()) model->GetReward();
}

void WinStreakWinDialogView::PlayRewardAnimation() {
  WinStreakWinDialog* model = _model();
  // The conditional yields a temporary optional, which the const reference keeps alive to the end
  // of the function.
  const auto& share = model ? model->currentReward() : std::nullopt;
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // Nothing to fly: the take is done, and the dialog closes on the answer.
  if (!share || share->count == 0 || !animator || !_animationStartRect) {
    Hide();
    return;
  }
  animator->Animate(share->id, engine::RectTransform::Of(_animationStartRect), static_cast<int64_t>(share->count), nullptr, "", true);
  _flyRoutine = animator->Flush(nullptr, UI::WhileAlive(this, [](WinStreakWinDialogView& self) { self.Hide(); }));
}

void WinStreakWinDialogView::UnlockButton() { _rewardButton->SetInteractable(true); }

// ---- The lost tour

engine::Routine WinStreakLoseDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // Reset before the base shows the dialog, so a dialog object shown a second time reports that
  // closing too.
  _dropped = false;
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void WinStreakLoseDialog::OnHide() {
  DropWinStreak();
  UI::ADialogWithStatistics<WinStreakLoseDialogView>::OnHide();
}

void WinStreakLoseDialog::DropWinStreak() {
  // The flag is set before anything is sent, so a repeated call within one show sends neither the
  // statistic nor the request again.
  if (_dropped) return;
  _dropped = true;
  SendPopupButtonClick("drop");
  // The answer changes nothing here.
  if (WinStreakService* streak = StreakService(_links)) streak->DropWinStreak(nullptr, nullptr);
}

}  // namespace Vorl::FeatureDialogs
