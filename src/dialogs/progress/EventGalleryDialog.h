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

// Where the gallery was opened from, for its statistics.
struct EventGalleryParameters {
  std::string placeFrom;
};

class EventGalleryDialog : public UI::ADialogWith<EventGalleryParameters, EventGalleryDialogView> {
 public:
  VORL_UI_MODEL(EventGalleryDialog)
  using ShowParameters = EventGalleryParameters;
  void OpenWinStreak();
  void OpenRewardTrackOcean() { OpenRewardTrack(RewardTrackEventType::Ocean); }
  void OpenRewardTrackSpace() { OpenRewardTrack(RewardTrackEventType::Space); }
  void OpenStickerRush() { OpenRewardTrack(RewardTrackEventType::StickerRush); }
  void OpenStickerRushRetro() { OpenRewardTrack(RewardTrackEventType::StickerRushRetroStore); }
  WinStreakService* winStreakService() const;
  RewardTrackService* rewardTrackService() const;

 protected:
  void OnParameter(const EventGalleryParameters& parameters) override { _customStatPlc = parameters.placeFrom; }
  // The events are listed whether or not the opener said where it was.
  void OnShownWithoutParameter() override;

 private:
  void OpenRewardTrack(RewardTrackEventType type);
};

class EventGalleryDialogView : public UI::AnimatedAppearDialogView<EventGalleryDialog> {
 public:
  void Fill(const EventGalleryParameters&) { Initialize(); }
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
