#pragma once
// Asked before leaving a room whose truth-or-dare competition holds the player: yes goes on with
// the leave or change the player pressed, no keeps the player at the table.

#include <any>
#include <functional>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl::FeatureDialogs {

class LeaveRoomConfirmationDialogView;

struct LeaveRoomConfirmationParameters {
  std::function<void()> confirmAction;
};

// Another parameter, or none, keeps the action as it was.
class LeaveRoomConfirmationDialog : public UI::ADialogWith<LeaveRoomConfirmationParameters, LeaveRoomConfirmationDialogView> {
 public:
  VORL_UI_MODEL(LeaveRoomConfirmationDialog)
  using ShowParameters = LeaveRoomConfirmationParameters;
  // Runs the confirmed action, when there is one.
  void OnYesPressed();
  void SendButtonStat(const std::string& button) const { SendPopupButtonClick(button); }

 protected:
  void OnParameter(const LeaveRoomConfirmationParameters& parameters) override { _confirmAction = parameters.confirmAction; }

 private:
  std::function<void()> _confirmAction;
};

class LeaveRoomConfirmationDialogView : public UI::AnimatedAppearDialogView<LeaveRoomConfirmationDialog> {
 public:
  // The template's texts stand; only the action is the show's.
  void Fill(const LeaveRoomConfirmationParameters&) {}
  void OnYesPressed();
  void OnNoPressed();

 private:
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_noButton, OnNoPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
