#include "ui/dialogs/account/PasswordDialogs.h"

#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/SupportDialogs.h"

namespace Vorl::UI::Dialogs {

namespace {
std::string TypeName(AuthUserType type) {
  switch (type) {
    case AuthUserType::Email: return "Email";
    case AuthUserType::Phone: return "Phone";
    default: return "None";
  }
}
}  // namespace

// ---- RecoveryPasswordDialog

engine::Routine RecoveryPasswordDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) _customStatPlc = parameters->fromParam;
  if (auto* view = _view()) view->Init();
  if (AccountLinks::resetAutofill) AccountLinks::resetAutofill();
  co_await ADialogWithStatistics<RecoveryPasswordDialogView>::OnShow(state, parameter);
}

void RecoveryPasswordDialog::CheckPassword(const std::string& login, ErrorHandler onError) {
  SendPopupButtonClick("continue");
  auto* view = _view();
  auto weakView = view ? view->weak<RecoveryPasswordDialogView>() : engine::Weak<RecoveryPasswordDialogView>();
  auto onComplete = [weakView] {
    if (auto* v = weakView.get()) v->Hide();
  };
  if (AccountLinks::authUser) AccountLinks::authUser->PasswordRecoveryCode(login, onComplete, std::move(onError));
}

void RecoveryPasswordDialog::OpenSupportDialog(const std::string& login) {
  SendPopupButtonClick("support");
  if (auto* manager = UIManager::instance())
    manager->ShowDialog<ContactSupportDialog>(
        ContactSupportDialog::ShowParameters{login, ContactSupportDialog::ReturnType::AuthScreen, false});
}

void RecoveryPasswordDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<RecoveryPasswordDialog>::BindTemplateParts(parts);
  parts.Bind(_inputLogin, "_inputLogin");
  parts.Bind(_errorText, "_errorText");
  parts.Bind(_errorCanvasGroup, "_errorCanvasGroup");
  parts.BindOptional(_continueSpinner, "_continueSpinner");
  parts.BindOptional(_moveContainer, "_dialogBack");
  _continueButton = BindButton(parts, "_continueButton", [this] { OnContinuePressed(); });
  BindButton(parts, "_supportButton", [this] { OnSupportPressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void RecoveryPasswordDialogView::Init() {
  _inputLogin->onValueChanged.RemoveListener(_inputToken);
  _inputToken = _inputLogin->onValueChanged.AddListener([this](const std::string& text) { OnInputValueChanged(text); });
  SetLoading(false);
  _continueButton->SetInteractable(!_inputLogin->text().empty());
  ShowError("");
}

void RecoveryPasswordDialogView::OnInputValueChanged(const std::string& text) {
  if (!_loading) _continueButton->SetInteractable(!text.empty());
}

void RecoveryPasswordDialogView::ShowError(const std::string& text) {
  _errorCanvasGroup->SetAlpha(text.empty() ? 0.0f : 1.0f);
  _errorText->SetText(text);
}

void RecoveryPasswordDialogView::SetLoading(bool loading) {
  _loading = loading;
  SetShown(_continueSpinner, loading);
  _continueButton->SetInteractable(!loading && !_inputLogin->text().empty());
}

void RecoveryPasswordDialogView::OnContinuePressed() {
  const std::string login = _inputLogin->text();
  if (login.empty() || _loading) return;
  auto* model = _model();
  if (!model) return;
  SetLoading(true);
  auto self = weak<RecoveryPasswordDialogView>();
  model->CheckPassword(login, [self](const std::string& error) {
    if (auto* view = self.get()) view->OnError(error);
  });
}

void RecoveryPasswordDialogView::OnError(const std::string& error) {
  SetLoading(false);
  ShowError(error);
}

void RecoveryPasswordDialogView::OnSupportPressed() {
  if (auto* model = _model()) model->OpenSupportDialog(_inputLogin->text());
  HideClick();
}

// ---- Two-field forms

void PasswordFormView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<APasswordFormDialog>::BindTemplateParts(parts);
  parts.Bind(_password, "_password");
  parts.Bind(_confirmedPassword, "_confirmedPassword");
  parts.Bind(_passwordError, "_passwordError");
  parts.Bind(_confirmedPasswordError, "_confirmedPasswordError");
  parts.BindOptional(_moveContainer, "_dialogBack");
  _saveButton = BindButton(parts, "_saveButton", [this] { OnSavePressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void PasswordFormView::OnShow() {
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
  ShowLine(_passwordError, "");
  ShowLine(_confirmedPasswordError, "");
  _saveButton->SetInteractable(true);
  KeyboardMoveDialogView<APasswordFormDialog>::OnShow();
}

bool PasswordFormView::ValidatePassword() {
  return PasswordRules::ShowErrors(_passwordError, _confirmedPasswordError, _password->text(),
                                   _confirmedPassword->text());
}

void PasswordFormView::OnSavePressed() {
  if (!ValidatePassword()) return;
  auto* model = _model();
  if (!model) return;
  _saveButton->SetInteractable(false);
  auto self = weak<PasswordFormView>();
  model->SavePassword(
      _password->text(),
      [self] {
        if (auto* view = self.get()) view->Hide();
      },
      [self](const std::string& error) {
        if (auto* view = self.get()) view->OnError(error);
      });
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
}

void PasswordFormView::OnError(const std::string& error) {
  _saveButton->SetInteractable(true);
  ShowLine(_confirmedPasswordError, error);
}

void CreateNewPasswordDialog::SavePassword(const std::string& password, std::function<void()> onComplete,
                                           ErrorHandler onError) {
  SendPopupButtonClick("save");
  if (AccountLinks::authUser) AccountLinks::authUser->PasswordRecovery(password, std::move(onComplete), std::move(onError));
}

engine::Routine PasswordConfirmationDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    _authUserType = parameters->authUserType;
    _customStatRef = TypeName(_authUserType);
  }
  co_await APasswordFormDialog::OnShow(state, parameter);
}

void PasswordConfirmationDialog::OnHideClick() {
  APasswordFormDialog::OnHideClick();
  if (AccountLinks::authUser) AccountLinks::authUser->OnFbLoginWarningClosed();
}

void PasswordConfirmationDialog::SavePassword(const std::string& password, std::function<void()> onComplete,
                                              ErrorHandler onError) {
  SendPopupButtonClick("save");
  if (AccountLinks::authUser)
    AccountLinks::authUser->SavePassword(password, _authUserType, std::move(onComplete), std::move(onError));
}

VORL_DIALOG_RESOURCE(RecoveryPasswordDialog, "RecoveryPasswordDlg", RecoveryPasswordDialogView)
VORL_DIALOG_RESOURCE(CreateNewPasswordDialog, "CreateNewPasswordDlg", CreateNewPasswordDialogView)
VORL_DIALOG_RESOURCE(PasswordConfirmationDialog, "PasswordConfirmationDlg", PasswordConfirmationDialogView)

VORL_GALLERY_SAMPLE(RecoveryPasswordDialog, "default", [] { return std::any(RecoveryPasswordDialog::ShowParameters{"auth"}); })
VORL_GALLERY_SAMPLE(CreateNewPasswordDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(PasswordConfirmationDialog, "email",
                    [] { return std::any(PasswordConfirmationDialog::ShowParameters{AuthUserType::Email}); })

}  // namespace Vorl::UI::Dialogs
