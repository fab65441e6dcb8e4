#include "dialogs/social/FreeMentorsInviteDialog.h"

#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(FreeMentorsInviteDialog, "FreeMentorsInviteDlg", FreeMentorsInviteDialogView)
VORL_DIALOG_ANSWERS(UI::FreeMentorsInviteDialogKey, FreeMentorsInviteDialog)
VORL_GALLERY_SAMPLE(FreeMentorsInviteDialog, "default", [] { return std::any(); })

void FreeMentorsInviteDialog::OnConfirmButtonPressed() {
  // The view may go with the screen change; it is taken before.
  auto* view = _view();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenMentorStatsScreen();
  if (view) view->Hide();
}

void FreeMentorsInviteDialogView::OnConfirmButtonPressed() {
  // The first press counts: the dialog is on its way out after it.
  RunOnce(_confirmButton, [this] {
    if (auto* m = _model()) m->OnConfirmButtonPressed();
  });
}

}  // namespace Vorl::FeatureDialogs
