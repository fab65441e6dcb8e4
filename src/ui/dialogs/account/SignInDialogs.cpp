#include "ui/dialogs/account/SignInDialogs.h"

#include "auth/providers/CredentialPrefs.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/ui/UiElements.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI::Dialogs {

// ---- AuthDialog

void AuthDialog::OnParameter(const AuthDialogParameters&) {
  if (AccountLinks::resetAutofill) AccountLinks::resetAutofill();
}

bool AuthDialog::SetAuthDataPrefs(const std::string& login, const std::string& token) {
  return Merovint::Socnet::CredentialPrefs::SetOwnAccount(login, token);
}

void AuthDialog::Login(const std::string& login, const std::string& password, std::function<void()> done,
                       std::function<void(const std::string&)> failed) {
  SendPopupButtonClick("login");
  SendAuthToServer(login, password, std::move(done), std::move(failed));
}

void AuthDialog::SendAuthToServer(const std::string& login, const std::string& password, std::function<void()> done,
                                  std::function<void(const std::string&)> failed) {
  auto self = std::static_pointer_cast<AuthDialog>(shared_from_this());
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithParameters<>>(
      [self, login, password](ProgressStatePtr state) { return self->RequestAuth(state, login, password); });
  std::weak_ptr<AuthDialog> weak = self;
  // The credentials go with the request and are not kept: the completion reads them from the
  // task's own copy only to hand them to the platform's autofill.
  auto onCompleted = [weak, login, password, done] {
    if (done) done();
    auto dialog = weak.lock();
    if (!dialog) return;
    if (AccountLinks::saveCredentials) AccountLinks::saveCredentials(login, password);
    if (dialog->_parameter.loginAction) dialog->_parameter.loginAction();
    if (auto* view = dialog->_view()) view->OnLoginSucceeded();
  };
  auto onFailed = [weak, failed](const std::string& error) {
    if (failed) failed(error);
    auto dialog = weak.lock();
    if (!dialog) return;
    if (auto* view = dialog->_view()) view->OnShowError();
  };
  task->onCompleted.Set(onCompleted);
  task->onFailed.Set(onFailed);
  if (Openers::hasInstance()) Openers::instance()->ShowLoadingSpinner(task);
  else task->Start();
}

engine::Routine AuthDialog::RequestAuth(ProgressStatePtr state, std::string login, std::string password) {
  auto* backend = Backend();
  if (!backend) {
    state->OnFailed("no backend connection");
    co_return;
  }
  auto answer = std::make_shared<Network::ResponseState<Network::AuthResponse>>();
  co_await backend->SendServerRequestAsync<Network::AuthRequest, Network::AuthResponse>(
      answer, Network::AuthRequest(login, password));
  password.assign(password.size(), '\0');
  if (answer->isFailed()) {
    state->OnFailed(answer->error());
    co_return;
  }
  const auto& response = answer->result();
  // An answer without a token signed nobody in: it is a failed sign-in, not a success.
  if (!response || response->accessToken.empty()) {
    state->OnFailed("no access token");
    co_return;
  }
  if (!SetAuthDataPrefs(login, response->accessToken)) {
    state->OnFailed("the access token could not be stored");
    co_return;
  }
  state->Complete();
}

void AuthDialog::Registration() {
  if (AccountLinks::authUser) AccountLinks::authUser->ShowRegistrationDialog("auth");
}

void AuthDialog::ShowRecoveryDialog() {
  if (AccountLinks::authUser) AccountLinks::authUser->ShowRecoveryPasswordDialog("auth");
}

void AuthDialogView::Fill(const AuthDialogParameters&) {
  _validateText->SetAlpha(0);
  ClearSecret(_inputPassword);
}

void AuthDialogView::OnLoginPressed() {
  const std::string login = _inputLogin->text();
  std::string password = _inputPassword->text();
  if (login.empty() || password.empty()) {
    _validateText->SetAlpha(1);
    return;
  }
  auto* model = _model();
  if (!model) return;
  const bool started = StartCallbackRequest(_loginButton, [model, login, password](auto done, auto failed) {
    model->Login(login, password, std::move(done), std::move(failed));
  });
  if (!started) return;
  _validateText->SetAlpha(0);
  ClearSecret(_inputPassword);
  password.assign(password.size(), '\0');
}

void AuthDialogView::OnShowError() { _validateText->SetAlpha(1); }

void AuthDialogView::OnLoginSucceeded() { Hide(); }

void AuthDialogView::OnRegistrationPressed() {
  RunOnce(_registrationButton, [this] {
    if (auto* model = _model()) model->Registration();
    Hide();
  });
}

void AuthDialogView::OnRecoveryPressed() {
  RunOnce(_recoveryButton, [this] {
    if (auto* model = _model()) model->ShowRecoveryDialog();
    Hide();
  });
}

// ---- SocnetConnectionErrorDialog

void SocnetConnectionErrorDialog::ChooseOtherSocnet() {
  AppLinks* links = _links ? _links : (Openers::hasInstance() ? Openers::instance()->links() : nullptr);
  if (IStartupConnection* startup = links ? links->startup() : nullptr)
    RunUnderLoadingScreen([startup](ProgressStatePtr state) { return startup->ShowAuthorizationScreen(std::move(state)); }, true, false);
  if (_parameter.onChooseOtherSocnet) _parameter.onChooseOtherSocnet();
}

void SocnetConnectionErrorDialogView::Fill(const SocnetConnectionErrorDialogParameters& parameters) {
  ShowDevelopmentText(_description, parameters.description);
}

void SocnetConnectionErrorDialogView::OnChooseOtherPressed() {
  RunOnce(_chooseOtherButton, [this] {
    if (auto* model = _model()) model->ChooseOtherSocnet();
    Hide();
  });
}

// ---- The login data form

void LoginDataForm::Fill(const std::string& login, const std::string& password, bool isPayment) {
  _login->SetText(login);
  _password->SetText(password);
  _confirmedPassword->SetText(password);
  SetupPlaceholderText(isPayment);
  ShowLine(_validateLoginText, "");
  ShowLine(_passwordError, "");
  ShowLine(_confirmedPasswordError, "");
}

void LoginDataForm::SetupPlaceholderText(bool isPayment) {
  _login->SetPlaceholder(isPayment ? Loc("ostrel_auth_login_placeholder", "Email or Phone")
                                   : Loc("ostrel_email_title", "Email"));
}

bool LoginDataForm::Validate() {
  if (_login->text().empty()) {
    ShowLine(_validateLoginText, LoginTexts::EmptyLogin());
    return false;
  }
  ShowLine(_validateLoginText, "");
  return PasswordRules::ShowErrors(_passwordError, _confirmedPasswordError, _password->text(),
                                   _confirmedPassword->text());
}

void LoginDataForm::OnError(const std::string& error) { ShowLine(_confirmedPasswordError, error); }
std::string LoginDataForm::login() const { return _login->text(); }
std::string LoginDataForm::password() const { return _password->text(); }

void LoginDataForm::ClearPasswords() {
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
}

// ---- FbLoginWarningDialog

namespace {
// Saves the pair through the account controller: a success runs the dialog's own success, a
// failure `onError` (the view's error line); `done` and `failed` end the press's request.
template <class TDialog, class FError>
void SaveLoginDataOf(TDialog* dialog, const std::string& login, const std::string& password,
                     std::function<void()> done, std::function<void(const std::string&)> failed, FError onError) {
  auto succeeded = WhileAlive(dialog, [login, password](TDialog& d) { d.SaveLoginDataSucceed(login, password); });
  auto erred = WhileAlive(dialog, onError);
  dialog->SendPopupButtonClick("confirm");
  if (!AccountLinks::authUser) {
    failed("no account controller");
    return;
  }
  auto answers = AnswersOfPress(std::move(done), std::move(failed), succeeded, erred);
  AccountLinks::authUser->SaveLoginData(login, password, answers.onComplete, answers.onError);
}
}  // namespace

void FbLoginWarningDialog::SaveLoginData(const std::string& login, const std::string& password,
                                         std::function<void()> done, std::function<void(const std::string&)> failed) {
  SaveLoginDataOf(this, login, password, std::move(done), std::move(failed),
                  [](FbLoginWarningDialog& d, const std::string& error) {
                    if (auto* view = d._view()) view->OnError(error);
                  });
}

void FbLoginWarningDialog::SaveLoginDataSucceed(const std::string& login, const std::string& password) {
  if (AccountLinks::saveCredentials) AccountLinks::saveCredentials(login, password);
  if (auto* view = _view()) view->Hide();
}

void FbLoginWarningDialog::OnHideClick() {
  ADialogWithStatistics<FbLoginWarningDialogView>::OnHideClick();
  if (AccountLinks::authUser) AccountLinks::authUser->OnFbLoginWarningClosed();
}

void FbLoginWarningDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<FbLoginWarningDialog>::BindTemplateParts(parts);
  _form.BindDeclaredParts(parts);
  BindClick(_form._confirmButton, [this] { OnConfirmedPressed(); });
}

void FbLoginWarningDialogView::Fill(const FbLoginWarningDialogParameters& parameters) {
  _form.Fill(parameters.login, parameters.password, parameters.isPayment);
  SetupDaysLeft(parameters.daysLeft);
}

void FbLoginWarningDialogView::SetupDaysLeft(int32_t daysLeft) {
  SetShown(_daysLeftText, daysLeft > 0);
  if (daysLeft <= 0) return;
  const std::string days = ReplaceAll(Loc("n_days", daysLeft == 1 ? "{amount} day" : "{amount} days"), "{amount}",
                                      std::to_string(daysLeft));
  _daysLeftText->SetText(Loc("ostrel_left_title", "Left:") + " " + days);
}

void FbLoginWarningDialogView::OnConfirmedPressed() {
  if (!_form.Validate()) return;
  auto* model = _model();
  if (!model) return;
  if (StartCallbackRequest(_form._confirmButton, [model, login = _form.login(), password = _form.password()](auto done, auto failed) {
        model->SaveLoginData(login, password, std::move(done), std::move(failed));
      }))
    _form.ClearPasswords();
}

void FbLoginWarningDialogView::OnError(const std::string& error) { _form.OnError(error); }

// ---- FbLoginRestrictedDialog

void FbLoginRestrictedDialog::SaveLoginData(const std::string& login, const std::string& password,
                                            std::function<void()> done, std::function<void(const std::string&)> failed) {
  SaveLoginDataOf(this, login, password, std::move(done), std::move(failed),
                  [](FbLoginRestrictedDialog& d, const std::string& error) {
                    if (auto* view = d._view()) view->OnError(error);
                  });
}

void FbLoginRestrictedDialog::SaveLoginDataSucceed(const std::string& login, const std::string& password) {
  if (AccountLinks::saveCredentials) AccountLinks::saveCredentials(login, password);
  if (auto* view = _view()) view->Hide();
}

void FbLoginRestrictedDialog::ShowSupportModal() {
  SendPopupButtonClick("support");
  // The way back from support: this dialog again, with the login, no password and the flag.
  auto reopen = [](const std::string& login, bool isPayingUser) {
    ShowParameters parameters{login, "", isPayingUser};
    if (Openers::hasInstance()) Openers::instance()->ShowDialogImmediately<FbLoginRestrictedDialog>(parameters, false, false);
    else if (auto* manager = UIManager::instance()) manager->ShowDialogOnce<FbLoginRestrictedDialog>(parameters);
  };
  if (auto* manager = UIManager::instance())
    manager->ShowDialogOnce<ContactSupportDialog>(ContactSupportDialog::ShowParameters{
        _parameter.login, ContactSupportDialog::ReturnType::HardDialog, _parameter.isPayingUser, reopen});
}

void FbLoginRestrictedDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<FbLoginRestrictedDialog>::BindTemplateParts(parts);
  _form.BindDeclaredParts(parts);
  BindClick(_form._confirmButton, [this] { OnConfirmedPressed(); });
}

void FbLoginRestrictedDialogView::Fill(const FbLoginRestrictedDialogParameters& parameters) {
  const std::string& login = parameters.login;
  _form.Fill(login, parameters.password, parameters.isPayingUser);
  SetShown(_supportButton, !login.empty());
  SetShown(_form._confirmedPassword, login.empty());
  // Back from support the known login comes without a password: the one entry is checked on its
  // own, so the player can save and leave instead of facing a check that cannot pass.
  _singleEntry = !login.empty() && parameters.password.empty();
}

void FbLoginRestrictedDialogView::OnConfirmedPressed() {
  if (_singleEntry) _form._confirmedPassword->SetTextWithoutNotify(_form._password->text());
  const bool valid = _form.Validate();
  if (_singleEntry) ClearSecret(_form._confirmedPassword);
  if (!valid) return;
  auto* model = _model();
  if (!model) return;
  if (StartCallbackRequest(_form._confirmButton, [model, login = _form.login(), password = _form.password()](auto done, auto failed) {
        model->SaveLoginData(login, password, std::move(done), std::move(failed));
      }))
    _form.ClearPasswords();
}

void FbLoginRestrictedDialogView::OnSupportPressed() {
  RunOnce(_supportButton, [this] {
    if (auto* model = _model()) model->ShowSupportModal();
    Hide();
  });
}

void FbLoginRestrictedDialogView::OnError(const std::string& error) {
  // The hidden confirmation field cannot show it: the password field does.
  if (_singleEntry) ShowLine(_form._passwordError, error);
  else _form.OnError(error);
}

VORL_DIALOG_RESOURCE(AuthDialog, "AuthDlg", AuthDialogView)
VORL_DIALOG_RESOURCE(SocnetConnectionErrorDialog, "SocnetConnectionErrorDlg", SocnetConnectionErrorDialogView)
VORL_DIALOG_RESOURCE(FbAuthUnavailableDialog, "FbAuthUnavailableDlg", FbAuthUnavailableDialogView)
VORL_DIALOG_RESOURCE(FbLoginWarningDialog, "FbLoginWarningDlg", FbLoginWarningDialogView)
VORL_DIALOG_RESOURCE(FbLoginRestrictedDialog, "FbLoginRestrictedDlg", FbLoginRestrictedDialogView)

VORL_GALLERY_SAMPLE(AuthDialog, "default", [] { return std::any(AuthDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(SocnetConnectionErrorDialog, "default",
                    [] { return std::any(SocnetConnectionErrorDialog::ShowParameters{"Login failed", nullptr}); })
VORL_GALLERY_SAMPLE(FbAuthUnavailableDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(FbLoginWarningDialog, "five_days",
                    [] { return std::any(FbLoginWarningDialog::ShowParameters{"", "", 5, true}); })
VORL_GALLERY_SAMPLE(FbLoginRestrictedDialog, "known_login",
                    [] { return std::any(FbLoginRestrictedDialog::ShowParameters{"player@example.org", "", false}); })

}  // namespace Vorl::UI::Dialogs
