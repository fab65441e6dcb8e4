#include "ui/facade/dialogs/AccountRestoreDialog.h"

#include "platform/UrlOpener.h"
#include "ui/framework/Gallery.h"
#include "ui/facade/FacadeConfig.h"

namespace Vorl::UI {

bool AccountRestoreDialog::GotoForm() {
  SendPopupButtonClick("goto_form_click");
  // The address comes with the pre-login data: only a web address is opened.
  const std::string link = FacadeConfig::RestoreLink();
  return !link.empty() && platform::UrlOpener::Open(link);
}

void AccountRestoreDialogView::OnGoToFormPressed() {
  if (auto* model = _model()) model->GotoForm();
}

VORL_DIALOG_RESOURCE(AccountRestoreDialog, "AccountRestoreDlg", AccountRestoreDialogView)
VORL_GALLERY_SAMPLE(AccountRestoreDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI
