#pragma once
// The bottle room's short introduction, which closes by itself after a few seconds.

#include "engine/loop/Routine.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl::FeatureDialogs {

class BottleRoomIntroDialogView;
class BottleRoomIntroDialog : public UI::ADialogWith<UI::NoParameter, BottleRoomIntroDialogView> {
 public:
  VORL_UI_MODEL(BottleRoomIntroDialog)
  static constexpr float TIMER_DURATION = 5.0f;
  ~BottleRoomIntroDialog() override;
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // A close by the player or by the timer ends the other.
  void OnHide() override;
  void OnHideClick() override;
  bool timerRunning() const { return _timerRoutine.IsRunning(); }

 private:
  engine::Routine AutoClose();
  engine::RoutineHandle _timerRoutine;
};

class BottleRoomIntroDialogView : public UI::AnimatedAppearDialogView<BottleRoomIntroDialog> {
 public:
  void OnOkButtonPressed();

 private:
  VORL_BUTTON(_okButton, OnOkButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
