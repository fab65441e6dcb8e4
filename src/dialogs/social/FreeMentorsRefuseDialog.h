#pragma once
// The confirmation of leaving the mentors' programme: refuse asks the server once and the dialog
// goes whatever it answers (a refusal it did not take is logged); a close keeps the player a
// mentor.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

class FreeMentorsRefuseDialogView;

class FreeMentorsRefuseDialog : public UI::ADialogWithStatistics<FreeMentorsRefuseDialogView> {
 public:
  VORL_UI_MODEL(FreeMentorsRefuseDialog)
  engine::Routine OnRefuseButtonPressed(UI::ProgressStatePtr state);
};

class FreeMentorsRefuseDialogView : public UI::AnimatedAppearDialogView<FreeMentorsRefuseDialog> {
 private:
  void OnRefusePressed();
  VORL_BUTTON(_refuseButton, OnRefusePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
