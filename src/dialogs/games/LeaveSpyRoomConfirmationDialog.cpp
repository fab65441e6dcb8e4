#include "dialogs/games/LeaveSpyRoomConfirmationDialog.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LeaveSpyRoomConfirmationDialog, "LeaveSpyRoomConfirmationDlg", LeaveSpyRoomConfirmationDialogView)

void LeaveSpyRoomConfirmationDialog::OnLeavePressed() {
  // Taken first: the exit leaves the room, and the dialog with it.
  if (auto action = _confirmAction) action();
}

void LeaveSpyRoomConfirmationDialogView::OnLeavePressed() {
  // A double tap leaves once: the dialog goes at the first.
  RunOnce(_leaveButton, [this] {
    if (auto* model = _model()) {
      model->SendButtonStat("leave");
      model->OnLeavePressed();
    }
    Hide();
  });
}

void LeaveSpyRoomConfirmationDialogView::OnStayPressed() {
  RunOnce(_stayButton, [this] {
    if (auto* model = _model()) model->SendButtonStat("stay");
    Hide();
  });
}

VORL_GALLERY_SAMPLE(LeaveSpyRoomConfirmationDialog, "default",
                    [] { return std::any(LeaveSpyRoomConfirmationDialog::ShowParameters{}); })

}  // namespace Vorl::FeatureDialogs
