#pragma once
// The free mentors programme's rules, text only, opened over the mentors' screens: it never waits
// behind the dialogs already shown, and its close is all it does.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

class FreeMentorsRulesDialogView;

class FreeMentorsRulesDialog : public UI::ADialogWithStatistics<FreeMentorsRulesDialogView> {
 public:
  VORL_UI_MODEL(FreeMentorsRulesDialog)
  bool queued() const override { return false; }
};

class FreeMentorsRulesDialogView : public UI::AnimatedAppearDialogView<FreeMentorsRulesDialog> {
 private:
  VORL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
