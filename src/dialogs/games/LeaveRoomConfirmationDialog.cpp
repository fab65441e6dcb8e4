#include "dialogs/games/LeaveRoomConfirmationDialog.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LeaveRoomConfirmationDialog, "LeaveRoomConfirmationDlg", LeaveRoomConfirmationDialogView)

void LeaveRoomConfirmationDialog::OnYesPressed() {
  // Taken first: the action may leave the room, and the dialog with it.
  if (auto action = _confirmAction) action();
}

void LeaveRoomConfirmationDialogView::OnYesPressed() {
  // A double tap confirms once: the dialog goes at the first.
  RunOnce(_yesButton, [this] {
    if (auto* model = _model()) {
      model->SendButtonStat("yes");
      model->OnYesPressed();
    }
    Hide();
  });
}

void LeaveRoomConfirmationDialogView::OnNoPressed() {
  RunOnce(_noButton, [this] {
    if (auto* model = _model()) model->SendButtonStat("no");
    Hide();
  });
}

VORL_GALLERY_SAMPLE(LeaveRoomConfirmationDialog, "default", [] { return std::any(LeaveRoomConfirmationDialog::ShowParameters{}); })

}  // namespace Vorl::FeatureDialogs
