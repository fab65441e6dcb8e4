#pragma once
// The announcements that weddings and courtship have opened: the server asks for them as popups.
// The wedding one asks whether the player wants to hear about proposals; both tell the server the
// popup was seen, so it stops asking.

#include <any>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl {

class WeddingAvailableDialogView;
class FlirtationAvailableDialogView;

class WeddingAvailableDialog : public UI::ADialogWithStatistics<WeddingAvailableDialogView> {
 public:
  VORL_UI_MODEL(WeddingAvailableDialog)
  // Tells the server the answer (sent once, without waiting for it) and thanks the player.
  void SendUserAnswer(bool isAgree);
};

class WeddingAvailableDialogView : public UI::AnimatedAppearDialogView<WeddingAvailableDialog> {
 public:
  void OnYesButtonPressed();
  void OnNoButtonPressed();

 protected:
  // The dearest ring of the catalogue, when there is one.
  void OnShow() override;

 private:
  void Answer(bool isAgree);
  VORL_PART(WeddingRingView, _ring);
  VORL_BUTTON(_yesButton, OnYesButtonPressed());
  VORL_BUTTON(_noButton, OnNoButtonPressed());
  bool _answered = false;
};

class FlirtationAvailableDialog : public UI::ADialogWithStatistics<FlirtationAvailableDialogView> {
 public:
  VORL_UI_MODEL(FlirtationAvailableDialog)
  void MarkSeen();
};

class FlirtationAvailableDialogView : public UI::AnimatedAppearDialogView<FlirtationAvailableDialog> {
 public:
  void OnButtonPressed();

 private:
  VORL_BUTTON(_button, OnButtonPressed());
};

}  // namespace Vorl
