/*
 * Runs the Ocean and Space track dialogs on one shared model and view. Fill wraps the model in
 * callbacks and passes them with the track to Initialize, which starts the close lock, then builds
 * the ladder and the strip. A take press goes from the ladder through the model's OnGetReward, and
 * the received level comes back through UpdateLevelView; the strip's button ends in OpenTargetUi.
 * The callbacks hold the model or view weakly, so a late press finds nothing to act on once the
 * dialog is gone.
 */
#include "dialogs/progress/RewardTrackDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include "dialogs/DialogsCollaborators.h"
#include "net/records/RatingRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/RewardRecords.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/RichEffectDialogs.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/RewardTrackViews.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UiTypes.h"

VORL_PART_BINDING(Vorl::RewardTrackView);
VORL_PART_BINDING(Vorl::RewardTrackDialogInfoView);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(RewardTrackOceanDialog, "RewardTrackOceanDlg", RewardTrackOceanDialogView)
VORL_DIALOG_ANSWERS(UI::RewardTrackOceanDialogKey, RewardTrackOceanDialog)
VORL_DIALOG_RESOURCE(RewardTrackSpaceDialog, "RewardTrackSpaceDlg", RewardTrackSpaceDialogView)
VORL_DIALOG_ANSWERS(UI::RewardTrackSpaceDialogKey, RewardTrackSpaceDialog)

bool RewardTrackDialog::isQuestsAvailable() const {
  // Without a track service the answer is false, so the dialog offers the room instead of tasks.
  RewardTrackService* tracks = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->rewardTrackService : nullptr;
  return tracks && tracks->isQuestsAvailable();
}

void RewardTrackDialog::OpenTargetUi() {
  const bool quests = isQuestsAvailable();
  SendPopupButtonClick(quests ? "go_to_quests" : "go_to_room");
  if (UI::Openers::hasInstance()) {
    UI::Openers* ui = UI::Openers::instance();
    // Ocean stands in when no track is kept, as the tasks' tab has to be chosen from some event
    // type.
    const auto type = rewardTrackModel() ? rewardTrackModel()->eventType : RewardTrackEventType::Ocean;
    if (quests) ui->ShowTaskListDialog({}, statsName(), RewardTrackExtensions::ToDailyTaskTabPanel(type), 1);
    else ui->OpenRoomScreen({}, statsName(), "");
  }
  if (auto* view = _view()) view->Hide();
}

void RewardTrackDialog::OnEffectPressed(const EffectItem& effect) {
  PreviewRichEffectDialog::ShowParameters parameters;
  parameters.id = effect.effectId;
  parameters.type = effect.type;
  parameters.version = effect.version;
  if (UI::Openers::hasInstance()) UI::Openers::ShowDirect(&UI::UiTypes::Of<PreviewRichEffectDialog>(), std::any(parameters));
}

void RewardTrackDialogView::Fill(const RewardTrackDialogShowParameters& shown) {
  RewardTrackDialog* model = _model();
  // A show without a track leaves the view unfilled and the lock unstarted.
  if (!shown.rewardTrackModel || !model) return;
  std::weak_ptr<RewardTrackDialog> weak = std::static_pointer_cast<RewardTrackDialog>(model->shared_from_this());
  Initialize(
      shown.rewardTrackModel.get(),
      [weak](const RewardTrackLevel& level, std::function<void(bool)> done) {
        // A take after the dialog's end is answered with false, so whoever waits for done still
        // hears back.
        if (auto dialog = weak.lock()) dialog->OnGetReward(level, std::move(done));
        else if (done) done(false);
      },
      [weak](const EffectItem& effect) {
        if (auto dialog = weak.lock()) dialog->OnEffectPressed(effect);
      },
      model->isQuestsAvailable(), shown.closeDelay);
}

void RewardTrackDialogView::Initialize(RewardTrackModel* model, ReceiveLevelReward onReceivePressed, EffectPressed onEffectPressed,
                                       bool isQuestsAvailable, int32_t closeDelay) {
  if (!model) return;
  // Started before the ladder is built, because the next line passes it locked(): a delay of 5
  // gives true, 0 gives false.
  _lock.Start(closeDelay);
  _rewardTrackView->Initialize(model, std::move(onReceivePressed), std::move(onEffectPressed), _lock.locked());
  _dialogInfoView->Initialize(*model, isQuestsAvailable, [self = weak<RewardTrackDialogView>()] {
    if (auto* view = self.get()) view->OnButtonPressed();
  });
}

void RewardTrackDialogView::UpdateLevelView(const RewardTrackLevel& level) { _rewardTrackView->UpdateLevelView(level); }

void RewardTrackDialogView::OnCloseButtonPressed() {
  // Presses during the lock are dropped, not remembered; the button works once the wait has
  // cleared the flag.
  if (_lock.locked()) return;
  HideClick();
}

void RewardTrackDialogView::OnButtonPressed() {
  if (auto* model = _model()) model->OpenTargetUi();
}

void RewardTrackDialogView::OnHide() {
  // Ends the wait with the view, as the routine host would otherwise keep it running.
  _lock.Stop();
  AnimatedAppearDialogView::OnHide();
}

// ---- Gallery samples

namespace {

std::shared_ptr<RewardTrackModel> SampleTrack(RewardTrackEventType type) {
  Config::RewardTrackEventConfig config;
  config.isEnabled = true;
  // Three days and seven hours from the server's clock, 284400 seconds.
  config.finishTimestamp = Network::ServerTime::time() + 3 * 86400 + 7 * 3600;
  // The track counts the league's points: the sentence names them.
  config.targetProductId = ProductType::LeaguePoints;
  auto model = std::make_shared<RewardTrackModel>(config, type);
  // Matches the levels below: three full ones of 10 points and 4 points of the fourth make 34, and
  // eight levels of 10 make 80.
  model->currentPoints = 34;
  model->maxPoints = 80;
  for (int i = 0; i < 8; ++i) {
    RewardTrackLevel level;
    level.level = i;
    level.points = 10;
    level.progress = i < 3 ? 1.0f : i == 3 ? 0.4f : 0.0f;
    level.currentPoints = static_cast<int32_t>(level.progress * 10);
    // Level 0 is already taken, 1 and 2 can be taken, and 3 to 7 are locked, so the sample shows
    // three row states.
    level.status = i == 0 ? Config::RewardTrackRewardStatus::received
                   : i < 3 ? Config::RewardTrackRewardStatus::available
                           : Config::RewardTrackRewardStatus::locked;
    level.isFirstLevel = i == 0;
    level.isLastLevel = i == 7;
    level.isCurrentLevel = i == 3;
    level.prizes = std::make_shared<PrizesBasic>();
    // Coins grow from 50 on level 0 to 400 on level 7.
    level.prizes->products.push_back({static_cast<uint64_t>(50 * (i + 1)), ProductType::Coins});
    if (i == 2) level.prizes->products.push_back({2, ProductType::Chance});
    model->levels.push_back(level);
  }
  return model;
}

}  // namespace

VORL_GALLERY_SAMPLE(RewardTrackOceanDialog, "default", [] {
  // A close delay of 0 leaves the close button usable at once.
  return std::any(RewardTrackDialogShowParameters{SampleTrack(RewardTrackEventType::Ocean), 0});
})
VORL_GALLERY_SAMPLE(RewardTrackSpaceDialog, "default", [] {
  return std::any(RewardTrackDialogShowParameters{SampleTrack(RewardTrackEventType::Space), 0});
})

}  // namespace Vorl::FeatureDialogs
