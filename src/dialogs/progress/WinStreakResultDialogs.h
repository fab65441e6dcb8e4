#pragma once
// The result of a finished win streak: the won tour's share, taken through the server, and the
// lost tour, which tells the server it was seen.

#include <any>
#include <string>

#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}
namespace Vorl {
class WinStreakService;
class WinStreakUserAvatar;
}

namespace Vorl::FeatureDialogs {

// The won tour: the player's share and one take. The back key leaves it up; it closes once the
// server paid, after the share's flight (at once when there is no share to fly). A refused take
// gives the button back.
class WinStreakWinDialogView;
class WinStreakWinDialog : public UI::ADialogWith<UI::WinStreakWinParameters, WinStreakWinDialogView> {
 public:
  VORL_UI_MODEL(WinStreakWinDialog)
  using ShowParameters = UI::WinStreakWinParameters;
  bool canClose() const override { return false; }
  void GetReward();
  WinStreakService* service() const;
  const std::optional<ProductBasic>& currentReward() const { return _currentReward; }

 protected:
  void OnParameter(const UI::WinStreakWinParameters& parameters) override { _currentReward = parameters.currentReward; }

 private:
  // The player's share, which flies once the server paid it.
  std::optional<ProductBasic> _currentReward;
};

class WinStreakWinDialogView : public UI::AnimatedAppearDialogView<WinStreakWinDialog> {
 public:
  void Fill(const UI::WinStreakWinParameters& parameters);
  void GetReward();
  void PlayRewardAnimation();
  void UnlockButton();
  engine::Button* rewardButton() const { return _rewardButton; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::Text, _currentRewardText);
  VORL_DECLARED_OPTIONAL_PART(WinStreakUserAvatar, _userAvatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _animationStartRect);
  VORL_BUTTON(_rewardButton, GetReward());
  engine::RoutineHandle _flyRoutine;
};

// The lost tour. However it closes (its close button, the back key, a hide of all dialogs), it
// tells the server once that the player has seen it.
class WinStreakLoseDialogView;
class WinStreakLoseDialog : public UI::ADialogWith<UI::NoParameter, WinStreakLoseDialogView> {
 public:
  VORL_UI_MODEL(WinStreakLoseDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;
  void DropWinStreak();

 private:
  bool _dropped = false;
};

class WinStreakLoseDialogView : public UI::AnimatedAppearDialogView<WinStreakLoseDialog> {
 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
