#pragma once
// The sticker rush's two dialogs: the start dialog that announces a new rush and starts it when
// the player agrees, and the track dialog with the header (target, set, time left) above the
// ladder of levels whose prizes the player collects. A track that must be seen first cannot be
// closed for its close delay.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "dialogs/progress/PassDialogs.h"
#include "dialogs/progress/RewardTrackDialogCore.h"
#include "net/records/AlbumsRecords.h"
#include "progress/pass/RewardTrackModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Image;
}

namespace Vorl {
class RewardTrackPrizeView;
class StickerRushHeaderView;
class StickerRushView;
namespace UI {
class ProductViewAdditionalImage;
}
namespace Widgets {
class ImageFillProgressBar;
class PopupWithText;
class TimerEx;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class StickerRushDialogView;
class StickerRushStartDialogView;

class StickerRushDialog : public ATrackDialog<StickerRushDialogView> {
 public:
  VORL_UI_MODEL(StickerRushDialog)

  // The first collection of the albums configuration with that id, or none.
  static std::optional<Albums::Collection> GetCollectionById(int32_t collectionId);
  void OnItemPressed(const RewardTrackLevel& level);
  void OpenRetroStore();

 protected:
  // The rush's kind names the dialog's statistics.
  void OnParameter(const RewardTrackDialogShowParameters& shown) override;
};

class StickerRushDialogView : public UI::AnimatedAppearDialogView<StickerRushDialog> {
 public:
  // A show with a rush: its header, its ladder and the close lock.
  void Fill(const RewardTrackDialogShowParameters& shown);
  void Initialize(const std::shared_ptr<RewardTrackModel>& model, ReceiveLevelReward onReceivePressed, LevelPressed onItemPressed,
                  int32_t closeDelay);
  void InitHeaderView(const RewardTrackModel& model);
  void ShowRetroStoreHint(const RewardTrackLevel& level);
  void UpdateLevelView(const RewardTrackLevel& level);
  void OnCloseButtonPressed();
  void OpenRetroStore();
  bool isLocked() const { return _lock.locked(); }
  StickerRushHeaderView* headerView() const { return _headerView; }
  StickerRushView* stickerRushView() const { return _stickerRushView; }
  Widgets::PopupWithText* retroStoreHint() const { return _retroStoreHint; }

 protected:
  void OnHide() override;

 private:
  VORL_DECLARED_PART(StickerRushHeaderView, _headerView);
  VORL_DECLARED_PART(StickerRushView, _stickerRushView);
  VORL_DECLARED_PART(Widgets::PopupWithText, _retroStoreHint);
  VORL_BUTTON(_closeButton, OnCloseButtonPressed());
  RewardTrackCloseLock _lock;
  // The ladder keeps the model by address: it lives as long as this view shows it.
  std::shared_ptr<RewardTrackModel> _shownModel;
};

using StickerRushStartParameters = UI::StickerRushStartParameters;

class StickerRushStartDialog : public UI::ADialogWith<StickerRushStartParameters, StickerRushStartDialogView> {
 public:
  VORL_UI_MODEL(StickerRushStartDialog)
  using ShowParameters = StickerRushStartParameters;
  // Only its start button closes it.
  bool canClose() const override { return false; }
  void StartRewardTrack();

 protected:
  void OnParameter(const StickerRushStartParameters& parameters) override;

 private:
  std::function<void()> _onStartPressed;
};

// RewardTrackRewardsImageData, the header picture of one kind of event: RewardTrackEndDialogs.h.

class StickerRushStartDialogView : public UI::AnimatedAppearDialogView<StickerRushStartDialog> {
 public:
  std::vector<RewardTrackRewardsImageData> _imageDataList{{RewardTrackEventType::StickerRush, "emoji:🌟"},
                                                          {RewardTrackEventType::StickerRushRetroStore, "emoji:🕹️"}};
  // A rush without its model leaves the view as it is.
  void Fill(const StickerRushStartParameters& parameters) {
    if (parameters.rewardTrackModel) Initialize(*parameters.rewardTrackModel);
  }
  void Initialize(const RewardTrackModel& model);
  void SetHeaderSprite(RewardTrackEventType eventType);
  void OnStartPressed();
  engine::Image* headerImage() const { return _headerImage; }
  Widgets::ImageFillProgressBar* progressBar() const { return _progressBar; }

 private:
  VORL_DECLARED_PART(Widgets::ImageFillProgressBar, _progressBar);
  VORL_DECLARED_PART(RewardTrackPrizeView, _targetPrizeView);
  VORL_PART(engine::Image, _headerImage);
  VORL_DECLARED_OPTIONAL_PART(UI::ProductViewAdditionalImage, _totalRewardView);
  VORL_DECLARED_PART(Widgets::TimerEx, _timer);
  VORL_BUTTON(_startButton, OnStartPressed());
};

}  // namespace Vorl::FeatureDialogs
