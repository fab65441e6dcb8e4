#pragma once
// The invitation to the free mentors' programme: confirm opens the mentor's page (the one the
// mentors module's statistics choose) and closes the invitation; close just closes it.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

class FreeMentorsInviteDialogView;

class FreeMentorsInviteDialog : public UI::ADialogWithStatistics<FreeMentorsInviteDialogView> {
 public:
  VORL_UI_MODEL(FreeMentorsInviteDialog)
  void OnConfirmButtonPressed();
};

class FreeMentorsInviteDialogView : public UI::AnimatedAppearDialogView<FreeMentorsInviteDialog> {
 private:
  void OnConfirmButtonPressed();
  VORL_BUTTON(_confirmButton, OnConfirmButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
