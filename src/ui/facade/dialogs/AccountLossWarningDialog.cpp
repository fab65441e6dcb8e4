#include "ui/facade/dialogs/AccountLossWarningDialog.h"

#include "net/records/PopupSaveRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "auth/accounts/AuthUserController.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::UI {

engine::Routine AccountLossWarningDialog::OnShowWith(ProgressStatePtr state, const UI::NoParameter* given) {
  Network::ShownPopupSaveRequest request;
  request.popup = "AccountLossWarningDialog";
  Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void AccountLossWarningDialog::LinkPressed() {
  // A warning queued at the start may come after the account was secured: there is nothing left
  // to bind, so the link only closes it.
  auto* account = VorlUI::AccountUser();
  if (account && !account->isAccountSecured()) account->CheckShowEmailDialog(statsName());
  SendPopupButtonClick("link");
}

void AccountLossWarningDialogView::OnLinkPressed() {
  RunOnce(_linkButton, [this] {
    if (auto* model = _model()) model->LinkPressed();
    Hide();
  });
}

VORL_DIALOG_RESOURCE(AccountLossWarningDialog, "AccountLossWarningDlg", AccountLossWarningDialogView)
VORL_GALLERY_SAMPLE(AccountLossWarningDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI
