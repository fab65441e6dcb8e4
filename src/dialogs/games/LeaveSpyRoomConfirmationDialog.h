#pragma once
// Asked before leaving a spy room while its game holds the player: leave goes on with the exit,
// stay keeps the player at the table.

#include <any>
#include <functional>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl::FeatureDialogs {

class LeaveSpyRoomConfirmationDialogView;

struct LeaveSpyRoomConfirmationParameters {
  std::function<void()> confirmAction;
};

// Another parameter, or none, keeps the action as it was.
class LeaveSpyRoomConfirmationDialog
    : public UI::ADialogWith<LeaveSpyRoomConfirmationParameters, LeaveSpyRoomConfirmationDialogView> {
 public:
  VORL_UI_MODEL(LeaveSpyRoomConfirmationDialog)
  using ShowParameters = LeaveSpyRoomConfirmationParameters;
  // Runs the confirmed exit, when there is one.
  void OnLeavePressed();
  void SendButtonStat(const std::string& button) const { SendPopupButtonClick(button); }

 protected:
  void OnParameter(const LeaveSpyRoomConfirmationParameters& parameters) override { _confirmAction = parameters.confirmAction; }

 private:
  std::function<void()> _confirmAction;
};

class LeaveSpyRoomConfirmationDialogView : public UI::AnimatedAppearDialogView<LeaveSpyRoomConfirmationDialog> {
 public:
  // The template's texts stand; only the action is the show's.
  void Fill(const LeaveSpyRoomConfirmationParameters&) {}
  void OnLeavePressed();
  void OnStayPressed();

 private:
  VORL_BUTTON(_leaveButton, OnLeavePressed());
  VORL_BUTTON(_stayButton, OnStayPressed());
};

}  // namespace Vorl::FeatureDialogs
