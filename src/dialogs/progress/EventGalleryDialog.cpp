/*
 * Lists the side events as banners and opens the one that is pressed. Every show, with or without
 * a parameter, ends in the view's Initialize, which asks the services afresh which events run and
 * shows, fills or hides each banner. A press travels from the banner through a guarded callback to
 * the model, which calls the event's service and then hides the gallery. Missing collaborators or
 * services simply leave their banners hidden.
 */
#include "dialogs/progress/EventGalleryDialog.h"

#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/UiControls.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/WinStreakService.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/timers/EventBannerWithTimer.h"

VORL_PART_BINDING(Vorl::UI::EventBannerWithTimer);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EventGalleryDialog, "EventGalleryDlg", EventGalleryDialogView)

namespace {
// The services give an event's end in Unix seconds, which count in UTC, so the date handed to the
// countdown is marked as UTC.
Utils::DateTime EndOf(int64_t unixSeconds) { return Utils::DateTime::FromUnixSeconds(unixSeconds, Utils::DateTimeKind::Utc); }
}  // namespace

void EventGalleryDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Initialize();
}

WinStreakService* EventGalleryDialog::winStreakService() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->winStreakService : nullptr; }
RewardTrackService* EventGalleryDialog::rewardTrackService() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->rewardTrackService : nullptr; }

void EventGalleryDialog::OpenWinStreak() {
  // The event's dialog is asked for before the gallery hides, and the gallery hides even when the
  // service is absent.
  if (WinStreakService* streak = winStreakService()) streak->TryShowWinStreakDialog(statsName());
  if (auto* view = _view()) view->Hide();
}

void EventGalleryDialog::OpenRewardTrack(RewardTrackEventType type) {
  if (RewardTrackService* tracks = rewardTrackService()) tracks->TryShowRewardTrackDialog(type);
  if (auto* view = _view()) view->Hide();
}

void EventGalleryDialogView::Initialize() {
  UpdateWinStreakBanner();
  UpdateRewardTrackOceanBanner();
  UpdateRewardTrackSpaceBanner();
  UpdateStickerRushBanner();
}

std::function<void()> EventGalleryDialogView::Press(UI::EventBannerWithTimer* banner, void (EventGalleryDialog::*action)()) {
  auto* button = banner->sceneObject()->FindComponent<engine::Button>();
  // The banner may outlive the view or be pressed late, so the view is held weakly and looked up
  // at the press. The model is fetched at that moment too.
  return [self = weak<EventGalleryDialogView>(), button, action] {
    EventGalleryDialogView* view = self.get();
    if (!view) return;
    auto run = [view, action] {
      if (auto* model = view->_model()) (model->*action)();
    };
    // RunOnce needs a button to guard; a banner without one runs the action directly, with no
    // guard against repeats.
    if (button) view->RunOnce(button, run);
    else run();
  };
}

bool EventGalleryDialogView::isWinStreakActive() const {
  auto* model = _model();
  WinStreakService* streak = model ? model->winStreakService() : nullptr;
  return streak && streak->isActive();
}

bool EventGalleryDialogView::isStickerRushActive() const {
  auto* model = _model();
  RewardTrackService* tracks = model ? model->rewardTrackService() : nullptr;
  if (!tracks) return false;
  for (RewardTrackEventType type : {RewardTrackEventType::StickerRush, RewardTrackEventType::StickerRushRetroStore})
    if (auto track = tracks->GetModelByType(type); track && track->isEnabled) return true;
  return false;
}

void EventGalleryDialogView::UpdateWinStreakBanner() {
  const bool active = isWinStreakActive();
  _winStreakBanner->sceneObject()->SetActive(active);
  if (!active) return;
  // An active streak implies that the model and its service exist, so neither is checked again
  // here. The last argument is the alert, which the win streak does not raise.
  _winStreakBanner->Initialize(EndOf(_model()->winStreakService()->GetFinishTime()), Press(_winStreakBanner, &EventGalleryDialog::OpenWinStreak),
                               false);
}

void EventGalleryDialogView::InitRewardTrackBanner(RewardTrackEventType type, UI::EventBannerWithTimer* banner, void (EventGalleryDialog::*action)()) {
  auto* model = _model();
  RewardTrackService* tracks = model ? model->rewardTrackService() : nullptr;
  auto track = tracks ? tracks->GetModelByType(type) : nullptr;
  const bool shown = track && track->isEnabled;
  // Hiding comes for a missing track as well as a disabled one; a hidden banner keeps whatever it
  // was filled with before.
  banner->sceneObject()->SetActive(shown);
  if (shown) banner->Initialize(EndOf(track->GetFinishTime()), Press(banner, action), track->hasReward);
}

void EventGalleryDialogView::UpdateRewardTrackOceanBanner() {
  InitRewardTrackBanner(RewardTrackEventType::Ocean, _rewardTrackOceanBanner, &EventGalleryDialog::OpenRewardTrackOcean);
}

void EventGalleryDialogView::UpdateRewardTrackSpaceBanner() {
  InitRewardTrackBanner(RewardTrackEventType::Space, _rewardTrackSpaceBanner, &EventGalleryDialog::OpenRewardTrackSpace);
}

// One banner serves both rushes: the retro-store rush wins when both run.
void EventGalleryDialogView::UpdateStickerRushBanner() {
  // The order matters, as both calls work on the same banner and the later fill replaces the
  // earlier one. With only the plain rush enabled, the first call fills and shows the banner and
  // the second hides it without refilling, so the last line has to show it again with the plain
  // rush's contents.
  InitRewardTrackBanner(RewardTrackEventType::StickerRush, _stickerRushBanner, &EventGalleryDialog::OpenStickerRush);
  InitRewardTrackBanner(RewardTrackEventType::StickerRushRetroStore, _stickerRushBanner, &EventGalleryDialog::OpenStickerRushRetro);
  _stickerRushBanner->sceneObject()->SetActive(isStickerRushActive());
}

VORL_GALLERY_SAMPLE(EventGalleryDialog, "default", [] { return std::any(EventGalleryDialog::ShowParameters{"fromRoom"}); })

}  // namespace Vorl::FeatureDialogs
