#include "ui/dialogs/account/SignInDialogs.h"

#include "auth/providers/CredentialPrefs.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/ui/UiElements.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::UI::Dialogs {

namespace {

}  // namespace

// ---- AuthDialog

engine::Routine AuthDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) _loginAction = parameters->loginAction;
  if (auto* view = _view()) view->Initialize();
  if (AccountLinks::resetAutofill) AccountLinks::resetAutofill();
  co_await ADialogWithStatistics<AuthDialogView>::OnShow(state, parameter);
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
    if (dialog->_loginAction) dialog->_loginAction();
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
  if (VorlUI::hasInstance()) VorlUI::instance()->ShowLoadingSpinner(task);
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

void AuthDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<AuthDialog>::BindTemplateParts(parts);
  parts.Bind(_inputLogin, "_inputLogin");
  parts.Bind(_inputPassword, "_inputPassword");
  parts.Bind(_validateText, "_validateText");
  parts.BindOptional(_moveContainer, "_dialogBack");
  _loginButton = BindButton(parts, "_loginButton", [this] { OnLoginPressed(); });
  BindButton(parts, "_registrationButton", [this] { OnRegistrationPressed(); });
  BindButton(parts, "_recoveryButton", [this] { OnRecoveryPressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void AuthDialogView::Initialize() {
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
  if (auto* model = _model()) model->Registration();
  Hide();
}

void AuthDialogView::OnRecoveryPressed() {
  if (auto* model = _model()) model->ShowRecoveryDialog();
  Hide();
}

// ---- SocnetConnectionErrorDialog

engine::Routine SocnetConnectionErrorDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  co_await ADialog<SocnetConnectionErrorDialogView>::OnShow(state, parameter);
  auto* parameters = std::any_cast<ShowParameters>(&parameter);
  _onChooseOtherSocnet = parameters ? parameters->onChooseOtherSocnet : nullptr;
  if (parameters)
    if (auto* view = _view()) view->SetDescriptionText(parameters->description);
}

void SocnetConnectionErrorDialog::ChooseOtherSocnet() {
  if (AccountLinks::showAuthorizationScreen) RunUnderLoadingScreen(AccountLinks::showAuthorizationScreen, true, false);
  if (_onChooseOtherSocnet) _onChooseOtherSocnet();
}

void SocnetConnectionErrorDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<SocnetConnectionErrorDialog>::BindTemplateParts(parts);
  parts.Bind(_description, "_description");
  BindButton(parts, "_chooseOtherButton", [this] { OnChooseOtherPressed(); });
}

void SocnetConnectionErrorDialogView::SetDescriptionText(const std::string& text) {
  const bool shown = IsDevelopmentBuild();
  SetShown(_description, shown);
  if (shown) _description->SetText(text);
}

void SocnetConnectionErrorDialogView::OnChooseOtherPressed() {
  if (auto* model = _model()) model->ChooseOtherSocnet();
  Hide();
}

// ---- FbAuthUnavailableDialog

void FbAuthUnavailableDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<FbAuthUnavailableDialog>::BindTemplateParts(parts);
  BindButton(parts, "_okButton", [this] { Hide(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

// ---- The login data form

void LoginDataForm::Bind(const engine::TemplateParts& parts) {
  parts.Bind(_login, "_login");
  parts.Bind(_password, "_password");
  parts.Bind(_confirmedPassword, "_confirmedPassword");
  parts.Bind(_validateLoginText, "_validateLoginText");
  parts.Bind(_passwordError, "_passwordError");
  parts.Bind(_confirmedPasswordError, "_confirmedPasswordError");
  parts.Bind(_confirmButton, "_confirmButton");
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

engine::Routine FbLoginWarningDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  ShowParameters parameters;
  if (auto* given = std::any_cast<ShowParameters>(&parameter)) parameters = *given;
  if (auto* view = _view()) view->Initialize(parameters.login, parameters.password, parameters.daysLeft, parameters.isPayment);
  parameters.password.assign(parameters.password.size(), '\0');
  co_await ADialogWithStatistics<FbLoginWarningDialogView>::OnShow(state, parameter);
}

void FbLoginWarningDialog::SaveLoginData(const std::string& login, const std::string& password) {
  std::weak_ptr<IDialogViewModel> weak = weak_from_this();
  auto onComplete = [weak, login, password] {
    if (auto self = std::static_pointer_cast<FbLoginWarningDialog>(weak.lock())) self->SaveLoginDataSucceed(login, password);
  };
  auto onFailed = [weak](const std::string& error) {
    if (auto self = std::static_pointer_cast<FbLoginWarningDialog>(weak.lock()))
      if (auto* view = self->_view()) view->OnError(error);
  };
  SendPopupButtonClick("confirm");
  if (AccountLinks::authUser) AccountLinks::authUser->SaveLoginData(login, password, onComplete, onFailed);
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
  _form.Bind(parts);
  parts.Bind(_daysLeftText, "_daysLeftText");
  parts.BindOptional(_moveContainer, "_dialogBack");
  BindClick(_form._confirmButton, [this] { OnConfirmedPressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void FbLoginWarningDialogView::Initialize(const std::string& login, const std::string& password, int32_t daysLeft,
                                          bool isPayment) {
  _form._login->SetText(login);
  _form._password->SetText(password);
  _form._confirmedPassword->SetText(password);
  _form.SetupPlaceholderText(isPayment);
  ShowLine(_form._validateLoginText, "");
  ShowLine(_form._passwordError, "");
  ShowLine(_form._confirmedPasswordError, "");
  SetupDaysLeft(daysLeft);
  SetBusy(false);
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
  SetBusy(true);
  model->SaveLoginData(_form.login(), _form.password());
  _form.ClearPasswords();
}

void FbLoginWarningDialogView::OnError(const std::string& error) {
  SetBusy(false);
  _form.OnError(error);
}

void FbLoginWarningDialogView::SetBusy(bool busy) { _form._confirmButton->SetInteractable(!busy); }

// ---- FbLoginRestrictedDialog

engine::Routine FbLoginRestrictedDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* given = std::any_cast<ShowParameters>(&parameter)) _showParameters = *given;
  if (auto* view = _view()) view->Initialize(_showParameters.login, _showParameters.password, _showParameters.isPayingUser);
  // The model keeps the login and the flag for the way back from support, not the password.
  _showParameters.password.clear();
  co_await ADialogWithStatistics<FbLoginRestrictedDialogView>::OnShow(state, parameter);
}

void FbLoginRestrictedDialog::SaveLoginData(const std::string& login, const std::string& password) {
  std::weak_ptr<IDialogViewModel> weak = weak_from_this();
  auto onComplete = [weak, login, password] {
    if (auto self = std::static_pointer_cast<FbLoginRestrictedDialog>(weak.lock())) self->SaveLoginDataSucceed(login, password);
  };
  auto onFailed = [weak](const std::string& error) {
    if (auto self = std::static_pointer_cast<FbLoginRestrictedDialog>(weak.lock()))
      if (auto* view = self->_view()) view->OnError(error);
  };
  SendPopupButtonClick("confirm");
  if (AccountLinks::authUser) AccountLinks::authUser->SaveLoginData(login, password, onComplete, onFailed);
}

void FbLoginRestrictedDialog::SaveLoginDataSucceed(const std::string& login, const std::string& password) {
  if (AccountLinks::saveCredentials) AccountLinks::saveCredentials(login, password);
  if (auto* view = _view()) view->Hide();
}

void FbLoginRestrictedDialog::ShowSupportModal() {
  SendPopupButtonClick("support");
  // The way back from support: this dialog again, with the login, no password and the flag.
  if (!SupportLinks::reopenRestrictedLogin)
    SupportLinks::reopenRestrictedLogin = [](const std::string& login, bool isPayingUser) {
      ShowParameters parameters{login, "", isPayingUser};
      if (VorlUI::hasInstance()) VorlUI::instance()->ShowDialogImmediately<FbLoginRestrictedDialog>(parameters, false, false);
      else if (auto* manager = UIManager::instance()) manager->ShowDialog<FbLoginRestrictedDialog>(parameters);
    };
  if (auto* manager = UIManager::instance())
    manager->ShowDialog<ContactSupportDialog>(ContactSupportDialog::ShowParameters{
        _showParameters.login, ContactSupportDialog::ReturnType::HardDialog, _showParameters.isPayingUser});
}

void FbLoginRestrictedDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<FbLoginRestrictedDialog>::BindTemplateParts(parts);
  _form.Bind(parts);
  parts.BindOptional(_moveContainer, "_dialogBack");
  BindClick(_form._confirmButton, [this] { OnConfirmedPressed(); });
  _supportButton = BindButton(parts, "_supportButton", [this] { OnSupportPressed(); });
}

void FbLoginRestrictedDialogView::Initialize(const std::string& login, const std::string& password, bool isPayingUser) {
  _form._login->SetText(login);
  _form._password->SetText(password);
  _form._confirmedPassword->SetText(password);
  SetShown(_supportButton, !login.empty());
  SetShown(_form._confirmedPassword, login.empty());
  // Back from support the known login comes without a password: the one entry is checked on its
  // own, so the player can save and leave instead of facing a check that cannot pass.
  _singleEntry = !login.empty() && password.empty();
  _form.SetupPlaceholderText(isPayingUser);
  ShowLine(_form._validateLoginText, "");
  ShowLine(_form._passwordError, "");
  ShowLine(_form._confirmedPasswordError, "");
  SetBusy(false);
}

void FbLoginRestrictedDialogView::OnConfirmedPressed() {
  if (_singleEntry) _form._confirmedPassword->SetTextWithoutNotify(_form._password->text());
  const bool valid = _form.Validate();
  if (_singleEntry) ClearSecret(_form._confirmedPassword);
  if (!valid) return;
  auto* model = _model();
  if (!model) return;
  SetBusy(true);
  model->SaveLoginData(_form.login(), _form.password());
  _form.ClearPasswords();
}

void FbLoginRestrictedDialogView::OnSupportPressed() {
  if (auto* model = _model()) model->ShowSupportModal();
  Hide();
}

void FbLoginRestrictedDialogView::OnError(const std::string& error) {
  SetBusy(false);
  // The hidden confirmation field cannot show it: the password field does.
  if (_singleEntry) ShowLine(_form._passwordError, error);
  else _form.OnError(error);
}

void FbLoginRestrictedDialogView::SetBusy(bool busy) { _form._confirmButton->SetInteractable(!busy); }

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
