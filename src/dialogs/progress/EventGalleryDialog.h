#pragma once
// The events that run beside the event contest, one banner each with its countdown: the win
// streak tour and the reward tracks (ocean, space, and the sticker rush in its two forms). A
// banner closes the gallery and opens its event through the event's own service.

#include <any>
#include <functional>
#include <string>

#include "progress/pass/RewardTrackModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl {
class RewardTrackService;
class WinStreakService;
namespace UI {
class EventBannerWithTimer;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class EventGalleryDialogView;

class EventGalleryDialog : public UI::ADialogWithStatistics<EventGalleryDialogView> {
 public:
  VORL_UI_MODEL(EventGalleryDialog)
  struct ShowParameters {
    std::string placeFrom;
  };
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OpenWinStreak();
  void OpenRewardTrackOcean() { OpenRewardTrack(RewardTrackEventType::Ocean); }
  void OpenRewardTrackSpace() { OpenRewardTrack(RewardTrackEventType::Space); }
  void OpenStickerRush() { OpenRewardTrack(RewardTrackEventType::StickerRush); }
  void OpenStickerRushRetro() { OpenRewardTrack(RewardTrackEventType::StickerRushRetroStore); }
  WinStreakService* winStreakService() const;
  RewardTrackService* rewardTrackService() const;

 private:
  void OpenRewardTrack(RewardTrackEventType type);
};

class EventGalleryDialogView : public UI::AnimatedAppearDialogView<EventGalleryDialog> {
 public:
  void Initialize();
  bool isWinStreakActive() const;
  bool isStickerRushActive() const;
  UI::EventBannerWithTimer* stickerRushBanner() const { return _stickerRushBanner; }

 private:
  void UpdateWinStreakBanner();
  void UpdateRewardTrackOceanBanner();
  void UpdateRewardTrackSpaceBanner();
  void UpdateStickerRushBanner();
  // Shows the banner only for an enabled track of that type, counting down to its end, with the
  // alert while a prize waits.
  void InitRewardTrackBanner(RewardTrackEventType type, UI::EventBannerWithTimer* banner, void (EventGalleryDialog::*action)());
  // The banner's press runs `action` of the model, once however often it is pressed.
  std::function<void()> Press(UI::EventBannerWithTimer* banner, void (EventGalleryDialog::*action)());
  VORL_DECLARED_PART(UI::EventBannerWithTimer, _winStreakBanner);
  VORL_DECLARED_PART(UI::EventBannerWithTimer, _rewardTrackOceanBanner);
  VORL_DECLARED_PART(UI::EventBannerWithTimer, _rewardTrackSpaceBanner);
  VORL_DECLARED_PART(UI::EventBannerWithTimer, _stickerRushBanner);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
