#pragma once
// The Ocean and Space track dialogs, twins that differ in class, template and event: the ladder
// of the track with its take buttons, the strip that names the way to more points (the track's
// tasks, or the room), and a close lock for a track that must be seen first.

#include <any>
#include <cstdint>
#include <memory>

#include "dialogs/progress/PassDialogs.h"
#include "dialogs/progress/RewardTrackDialogCore.h"
#include "progress/pass/RewardTrackModel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl {
struct EffectItem;
class RewardTrackDialogInfoView;
class RewardTrackView;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class RewardTrackDialogView;

// The twins' model; each twin names its own type.
class RewardTrackDialog : public ATrackDialog<RewardTrackDialogView> {
 public:
  // The track's configuration has tasks.
  bool isQuestsAvailable() const;
  // The strip's button: the track's tasks, or the room.
  void OpenTargetUi();
  void OnEffectPressed(const EffectItem& effect);
};

class RewardTrackDialogView : public UI::AnimatedAppearDialogView<RewardTrackDialog> {
 public:
  // A show with a track: its ladder, its strip and the close lock.
  void Fill(const RewardTrackDialogShowParameters& shown);
  void Initialize(RewardTrackModel* model, ReceiveLevelReward onReceivePressed, EffectPressed onEffectPressed, bool isQuestsAvailable,
                  int32_t closeDelay);
  void UpdateLevelView(const RewardTrackLevel& level);
  void OnCloseButtonPressed();
  void OnButtonPressed();
  bool isLocked() const { return _lock.locked(); }
  RewardTrackView* rewardTrackView() const { return _rewardTrackView; }
  RewardTrackDialogInfoView* dialogInfoView() const { return _dialogInfoView; }

 protected:
  void OnHide() override;

 private:
  VORL_DECLARED_PART(RewardTrackView, _rewardTrackView);
  VORL_DECLARED_PART(RewardTrackDialogInfoView, _dialogInfoView);
  VORL_BUTTON(_closeButton, OnCloseButtonPressed());
  RewardTrackCloseLock _lock;
};

class RewardTrackOceanDialogView : public RewardTrackDialogView {};
class RewardTrackOceanDialog : public RewardTrackDialog {
 public:
  VORL_UI_MODEL(RewardTrackOceanDialog)
};

class RewardTrackSpaceDialogView : public RewardTrackDialogView {};
class RewardTrackSpaceDialog : public RewardTrackDialog {
 public:
  VORL_UI_MODEL(RewardTrackSpaceDialog)
};

}  // namespace Vorl::FeatureDialogs
