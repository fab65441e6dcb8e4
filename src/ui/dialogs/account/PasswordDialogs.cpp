/*
 * Takes a login or a twice-typed password from a form and hands it to AccountLinks::authUser,
 * which answers through callbacks. The view checks its fields and starts a request on its button;
 * the model sends the click statistic and calls the controller. Errors return to the view through
 * WhileAlive, so a late answer does not reach a destroyed view, and a success hides the dialog
 * through HideWhileVisible. The two password dialogs share PasswordFormView and differ in the
 * controller method they call.
 */
#include "ui/dialogs/account/PasswordDialogs.h"

#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/SupportDialogs.h"

namespace Vorl::UI::Dialogs {

namespace {
// The name is used as a statistics reference by PasswordConfirmationDialog. None and unlisted
// values both become "None".
std::string TypeName(AuthUserType type) {
  switch (type) {
    case AuthUserType::Email: return "Email";
    case AuthUserType::Phone: return "Phone";
    default: return "None";
  }
}
}  // namespace

// ---- RecoveryPasswordDialog

void RecoveryPasswordDialog::OnParameter(const RecoveryPasswordDialogParameters& parameters) {
  _customStatPlc = parameters.fromParam;
  // The hook is optional and is called only when it has been set.
  if (AccountLinks::resetAutofill) AccountLinks::resetAutofill();
}

// The click is sent before the controller check, so it counts even when the request cannot be
// made. A missing controller is reported through `failed`, which lets the press end like a refused
// one.
void RecoveryPasswordDialog::CheckPassword(const std::string& login, std::function<void()> done, ErrorHandler failed) {
  SendPopupButtonClick("continue");
  if (!AccountLinks::authUser) {
    failed("no account controller");
    return;
  }
  AccountLinks::authUser->PasswordRecoveryCode(
      login,
      [done, hide = HideWhileVisible(this)] {
        // The request is reported as done first, then the dialog hides; the guarded hide does
        // nothing if the dialog is no longer visible.
        done();
        hide();
      },
      std::move(failed));
}

void RecoveryPasswordDialog::OpenSupportDialog(const std::string& login) {
  SendPopupButtonClick("support");
  if (auto* manager = UIManager::instance())
    manager->ShowDialogOnce<ContactSupportDialog>(
        ContactSupportDialog::ShowParameters{login, ContactSupportDialog::ReturnType::AuthScreen, false});
}

void RecoveryPasswordDialogView::Fill(const RecoveryPasswordDialogParameters&) {
  // Fill may run again on the same view. Removing the old listener first keeps one edit from being
  // handled twice.
  _inputLogin->onValueChanged.RemoveListener(_inputToken);
  _inputToken = _inputLogin->onValueChanged.AddListener([this](const std::string& text) { OnInputValueChanged(text); });
  // Besides hiding the spinner, this sets the continue button from the text already in the field.
  ShowLoading(false);
  ShowError("");
}

// During a request the button is left alone; ShowLoading(false) brings it in line with the text
// afterwards.
void RecoveryPasswordDialogView::OnInputValueChanged(const std::string& text) {
  if (!loading()) _continueButton->SetInteractable(!text.empty());
}

void RecoveryPasswordDialogView::ShowError(const std::string& text) {
  _errorCanvasGroup->SetAlpha(text.empty() ? 0.0f : 1.0f);
  _errorText->SetText(text);
}

void RecoveryPasswordDialogView::ShowLoading(bool shown) {
  SetShown(_continueSpinner, shown);
  if (!shown) _continueButton->SetInteractable(!_inputLogin->text().empty());
}

void RecoveryPasswordDialogView::OnContinuePressed() {
  const std::string login = _inputLogin->text();
  if (login.empty()) return;
  auto* model = _model();
  if (!model) return;
  auto onError = WhileAlive(this, [](RecoveryPasswordDialogView& view, const std::string& error) { view.OnError(error); });
  // The spinner appears only if the press was accepted. AnswersOfPress gets no hide action here
  // because CheckPassword hides the dialog itself.
  if (StartCallbackRequest(_continueButton, [model, login, onError](auto done, auto failed) {
        auto answers = AnswersOfPress(std::move(done), std::move(failed), nullptr, onError);
        model->CheckPassword(login, answers.onComplete, answers.onError);
      }))
    ShowLoading(true);
}

void RecoveryPasswordDialogView::OnError(const std::string& error) {
  ShowLoading(false);
  ShowError(error);
}

void RecoveryPasswordDialogView::OnSupportPressed() {
  RunOnce(_supportButton, [this] {
    // The login is read and passed on before HideClick() closes this dialog. It may be empty:
    // support can be opened without typing one.
    if (auto* model = _model()) model->OpenSupportDialog(_inputLogin->text());
    HideClick();
  });
}

// ---- Two-field forms

void PasswordFormView::OnShow() {
  // Cleared ahead of the base class's show, so the form does not appear with an earlier password
  // or message.
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
  ShowLine(_passwordError, "");
  ShowLine(_confirmedPasswordError, "");
  KeyboardMoveDialogView<APasswordFormDialog>::OnShow();
}

// Writes the messages under the fields as a side effect; true means that saving may go on.
bool PasswordFormView::ValidatePassword() {
  return PasswordRules::ShowErrors(_passwordError, _confirmedPasswordError, _password->text(),
                                   _confirmedPassword->text());
}

void PasswordFormView::OnSavePressed() {
  if (!ValidatePassword()) return;
  auto* model = _model();
  if (!model) return;
  auto onError = WhileAlive(this, [](PasswordFormView& view, const std::string& error) { view.OnError(error); });
  // The password is copied into the closure while the fields still hold it, since they are cleared
  // just below.
  const bool started = StartCallbackRequest(
      _saveButton, [model, password = _password->text(), onError, hide = HideWhileVisible(model)](auto done, auto failed) {
        auto answers = AnswersOfPress(std::move(done), std::move(failed), hide, onError);
        model->SavePassword(password, answers.onComplete, answers.onError);
      });
  // A declined press leaves the fields as typed. Once a request has started they are emptied at
  // once, so after a failed save the player types both again.
  if (!started) return;
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
}

// The controller's errors share the line under the second field with the check of the repeated
// password.
void PasswordFormView::OnError(const std::string& error) { ShowLine(_confirmedPasswordError, error); }

void CreateNewPasswordDialog::SavePassword(const std::string& password, std::function<void()> onComplete,
                                           ErrorHandler onError) {
  SendPopupButtonClick("save");
  // Recovery needs no account type, unlike the confirmation dialog's SavePassword. Without a
  // controller the error callback still runs, so the request gets an answer.
  if (AccountLinks::authUser) AccountLinks::authUser->PasswordRecovery(password, std::move(onComplete), std::move(onError));
  else onError("no account controller");
}

void PasswordConfirmationDialog::OnParameter(const PasswordConfirmationDialogParameters& parameters) {
  _customStatRef = TypeName(parameters.authUserType);
}

// The base class handles the hide click first; only then is the controller told that the player
// closed the form.
void PasswordConfirmationDialog::OnHideClick() {
  APasswordFormDialog::OnHideClick();
  if (AccountLinks::authUser) AccountLinks::authUser->OnFbLoginWarningClosed();
}

void PasswordConfirmationDialog::SavePassword(const std::string& password, std::function<void()> onComplete,
                                              ErrorHandler onError) {
  SendPopupButtonClick("save");
  if (AccountLinks::authUser)
    AccountLinks::authUser->SavePassword(password, _parameter.authUserType, std::move(onComplete), std::move(onError));
  else onError("no account controller");
}

VORL_DIALOG_RESOURCE(RecoveryPasswordDialog, "RecoveryPasswordDlg", RecoveryPasswordDialogView)
VORL_DIALOG_RESOURCE(CreateNewPasswordDialog, "CreateNewPasswordDlg", CreateNewPasswordDialogView)
VORL_DIALOG_RESOURCE(PasswordConfirmationDialog, "PasswordConfirmationDlg", PasswordConfirmationDialogView)

VORL_GALLERY_SAMPLE(RecoveryPasswordDialog, "default", [] { return std::any(RecoveryPasswordDialog::ShowParameters{"auth"}); })
VORL_GALLERY_SAMPLE(CreateNewPasswordDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(PasswordConfirmationDialog, "email",
                    [] { return std::any(PasswordConfirmationDialog::ShowParameters{AuthUserType::Email}); })

}  // namespace Vorl::UI::Dialogs
