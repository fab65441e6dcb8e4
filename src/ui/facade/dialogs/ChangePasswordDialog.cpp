/*
 * Changes the account password from a form with the old password, the new one and its
 * confirmation. The view checks the new password locally, then sends it through the model to the
 * account controller, and the answer comes back through two callbacks: success hides the dialog,
 * refusal shows a message at the old password. Each error label is visible only while it has text,
 * and the typed passwords are wiped on show and once a request has started.
 */
#include "ui/facade/dialogs/ChangePasswordDialog.h"

#include "core/utils/text/Utf8.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "auth/accounts/AuthUserController.h"
#include "engine/ui/RectTransform.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::UI {

void ChangePasswordDialog::SavePassword(const std::string& oldPassword, const std::string& password,
                                        std::function<void()> onComplete, std::function<void(const std::string&)> onError) {
  // Without an account onError is called at once, before this method returns, so the caller still
  // gets an answer.
  if (auto* account = VorlUI::AccountUser()) account->ChangePassword(oldPassword, password, std::move(onComplete), std::move(onError));
  else if (onError) onError(Dialogs::Loc("error", "Error"));
  SendPopupButtonClick("save");
}

void ChangePasswordDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The keyboard's lift is the base's field, not a declaration.
  KeyboardMoveDialogView<ChangePasswordDialog>::BindTemplateParts(parts);
  _moveContainer = _ownMoveContainer;
}

void ChangePasswordDialogView::OnShow() {
  // Clears what an earlier show left behind; setting without notification keeps the fields' change
  // handlers from running.
  for (engine::InputField* field : {_oldPassword.get(), _password.get(), _confirmedPassword.get()}) field->SetTextWithoutNotify("");
  for (engine::Text* label : {_oldPasswordError.get(), _passwordError.get(), _confirmedPasswordError.get()}) ShowError(label, "");
  KeyboardMoveDialogView<ChangePasswordDialog>::OnShow();
}

std::optional<std::string> ChangePasswordDialogView::ValidatePassword() const {
  // Length is taken by the Utf8 helper, since size() would count bytes and a Cyrillic letter takes
  // two of them. An empty optional means the password is accepted.
  if (Vorl::Utils::Utf8::Length(_password->text()) < kMinPasswordLength)
    return Dialogs::Loc("ostrel_password_length_error", "The password must be at least 8 characters long");
  return std::nullopt;
}

void ChangePasswordDialogView::OnSavePressed() {
  // Old messages go first, so only the result of this press is seen. The checks stop at the first
  // failure: a password that is both too short and mismatched shows just the length error.
  for (engine::Text* label : {_oldPasswordError.get(), _passwordError.get(), _confirmedPasswordError.get()}) ShowError(label, "");
  if (auto error = ValidatePassword()) {
    ShowError(_passwordError, *error);
    return;
  }
  if (_password->text() != _confirmedPassword->text()) {
    ShowError(_confirmedPasswordError, Dialogs::Loc("ostrel_passwords_not_match", "Passwords do not match"));
    return;
  }
  auto* model = _model();
  if (!model) return;
  // Copies are needed because the input fields are blanked below, while the request may still be
  // using the values.
  const std::string oldPassword = _oldPassword->text();
  const std::string password = _password->text();
  // The answer can arrive after the view is gone, so both callbacks finish the request through
  // done or failed and touch the view only if it still exists.
  auto weak = this->weak<ChangePasswordDialogView>();
  const bool started = StartCallbackRequest(_saveButton, [model, oldPassword, password, weak](auto done, auto failed) {
    model->SavePassword(
        oldPassword, password,
        [done, weak] {
          done();
          if (auto* self = weak.get()) self->Hide();
        },
        [failed, weak](const std::string& error) {
          failed(error);
          if (auto* self = weak.get()) self->OnError(error);
        });
  });
  // What was sent does not stay on the screen; a failed change is typed again.
  if (started)
    for (engine::InputField* field : {_oldPassword.get(), _password.get(), _confirmedPassword.get()}) field->SetTextWithoutNotify("");
}

// The server refuses with a code; the player reads what it means.
void ChangePasswordDialogView::OnError(const std::string& error) {
  // Any refusal is shown at the old password, whichever field caused it.
  ShowError(_oldPasswordError, Dialogs::PasswordRules::RefusalText(error));
}

// An empty error hides the label, which is how the callers clear it.
void ChangePasswordDialogView::ShowError(engine::Text* label, const std::string& error) {
  label->SetText(error);
  label->sceneObject()->SetActive(!error.empty());
}

VORL_DIALOG_RESOURCE(ChangePasswordDialog, "ChangePasswordDlg", ChangePasswordDialogView)
VORL_GALLERY_SAMPLE(ChangePasswordDialog, "default", [] { return std::any(); })

}  // namespace Vorl::UI
