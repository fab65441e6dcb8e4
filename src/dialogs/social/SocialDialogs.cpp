/*
 * Ties social dialogs to their resource names and views, and some of them to gallery samples and
 * dialog keys. It also holds the logic of the photo dialog, where the view passes button presses
 * to its model, and the model puts the view away and then runs the caller's callback.
 */
#include "dialogs/social/SocialDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(DatingRoutesOnboardingJoinPartnerFailedDialog, "DatingRoutesOnboardingJoinPartnerFailedDlg",
                     DatingRoutesOnboardingJoinPartnerFailedDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesOnboardingJoinPartnerFailedDialog, "default",
                    [] { return std::any(DatingRoutesOnboardingJoinPartnerFailedDialog::ShowParameters{"Kate", nullptr}); })
VORL_DIALOG_RESOURCE(ChangePhotoDialog, "ChangePhotoDlg", ChangePhotoDialogView)
VORL_GALLERY_SAMPLE(ChangePhotoDialog, "default", [] {
  ChangePhotoDialogParameters parameters;
  parameters.isShowClose = true;
  // An empty lambda still makes the function non-empty, which is what lets the own-photo button
  // show in the sample.
  parameters.getPhotoOverride = [] {};
  return std::any(parameters);
})

void ChangePhotoDialog::PickOwnPhoto() {
  // Copied before hiding, so the call below does not depend on `_parameter` outlasting the view.
  // The pick starts only after Hide has been called.
  auto pick = _parameter.getPhotoOverride;
  if (auto* view = _view()) view->Hide();
  if (pick) pick();
}

// `onClosed` runs even when there is no view to hide.
void ChangePhotoDialog::Close() {
  auto closed = _parameter.onClosed;
  if (auto* view = _view()) view->HideClick();
  if (closed) closed();
}

void ChangePhotoDialogView::Fill(const ChangePhotoDialogParameters& parameters) {
  // Without a pick of the caller's, the dialog offers only to close.
  if (_ownPhotoButton) _ownPhotoButton->sceneObject()->SetActive(static_cast<bool>(parameters.getPhotoOverride));
  // At least one button stays in use: without a pick the close button shows even if `isShowClose`
  // is false. With a pick and `isShowClose` false, only the own-photo button shows.
  if (_closeButton) _closeButton->sceneObject()->SetActive(parameters.isShowClose || !parameters.getPhotoOverride);
}

void ChangePhotoDialogView::OnOwnPhotoPressed() {
  if (auto* m = _model()) m->PickOwnPhoto();
}

void ChangePhotoDialogView::OnClosePressed() {
  if (auto* m = _model()) m->Close();
}
VORL_DIALOG_RESOURCE(ChangePhotoVerifiedDialog, "ChangePhotoVerifiedDlg", ChangePhotoVerifiedDialogView)

VORL_DIALOG_RESOURCE(FreeMentorsInviteDialog, "FreeMentorsInviteDlg", FreeMentorsInviteDialogView)
VORL_DIALOG_ANSWERS(UI::FreeMentorsInviteDialogKey, FreeMentorsInviteDialog)
VORL_GALLERY_SAMPLE(FreeMentorsInviteDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(FreeMentorsRulesDialog, "FreeMentorsRulesDlg", FreeMentorsRulesDialogView)
VORL_DIALOG_ANSWERS(UI::FreeMentorsRulesDialogKey, FreeMentorsRulesDialog)
VORL_GALLERY_SAMPLE(FreeMentorsRulesDialog, "default", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
