#pragma once
// The strip of event banners beside the table while a reward-track event runs: the win streak
// and the reward-track events (ocean, space, one banner for both sticker rushes), each with its
// countdown and, when a reward waits, its alert mark. Two or more banners take turns every 15 s
// in a shuffled order; a single one is shown once and stays.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "ui/widgets/effects/ARoomBanner.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl {
class RewardTrackService;
class WinStreakService;
namespace Widgets {
class TimerBase;
}
}  // namespace Vorl

namespace Vorl::Room {

class RoomBannerWithTimer : public Widgets::ARoomBanner {
 public:
  // The countdown ends at `endTime` (Unix seconds); the alert mark shows when a reward waits.
  void Initialize(int64_t endTime, std::function<void()> onPressed, bool showAlertIcon);
  int64_t endTime() const { return _endTime; }
  bool isAlertShown() const;
  bool isShown() const;

 protected:
  void OnCreated() override;
  void BindTimerParts();

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);
  int64_t _endTime = 0;
};

class RoomBannersPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kChangeSeconds = 15.0f;

  void SetupDependencies(WinStreakService* winStreakService, RewardTrackService* rewardTrackService);
  // Stores the action, shows or hides the panel, rebuilds the active list, then stops the
  // rotation and hides the banners.
  void Setup(bool isEnabled, std::function<void()> onPressed);
  // Refreshes the banners and starts the rotation afresh on the persistent task host.
  void Initialize();
  // Refreshes timers and alert marks without touching the rotation.
  void UpdateButtons();
  // Stops the rotation and hides the win-streak, ocean and space banners.
  void Clear();

  bool isWinStreakButtonActive() const;
  bool isRewardTrackOceanActive() const;
  bool isRewardTrackSpaceActive() const;
  bool isStickerRushActive() const;

  const std::vector<RoomBannerWithTimer*>& activeBanners() const { return _activeBanners; }
  bool isRotating() const { return !_changeRoutine.empty() && _changeRoutine.IsRunning(); }
  RoomBannerWithTimer* winStreakBanner() const { return _winStreakBanner; }
  RoomBannerWithTimer* rewardTrackOceanBanner() const { return _rewardTrackOceanBanner; }
  RoomBannerWithTimer* rewardTrackSpaceBanner() const { return _rewardTrackSpaceBanner; }
  RoomBannerWithTimer* stickerRushBanner() const { return _stickerRushBanner; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine ChangeRoutine(std::vector<RoomBannerWithTimer*> banners);
  void StopRotation();

  VORL_DECLARED_OPTIONAL_PART(RoomBannerWithTimer, _winStreakBanner);
  VORL_DECLARED_OPTIONAL_PART(RoomBannerWithTimer, _rewardTrackOceanBanner);
  VORL_DECLARED_OPTIONAL_PART(RoomBannerWithTimer, _rewardTrackSpaceBanner);
  VORL_DECLARED_OPTIONAL_PART(RoomBannerWithTimer, _stickerRushBanner);
  std::function<void()> _onPressed;
  WinStreakService* _winStreakService = nullptr;
  RewardTrackService* _rewardTrackService = nullptr;
  std::vector<RoomBannerWithTimer*> _activeBanners;
  engine::RoutineHandle _changeRoutine;
};

}  // namespace Vorl::Room
