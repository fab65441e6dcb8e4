#pragma once
// The dialogs on the way into the game: the own account's sign-in form, the provider error, the
// Facebook-unavailable notice and the soft and hard Facebook login warnings.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "ui/dialogs/account/AccountLinks.h"
#include "ui/framework/Framework.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl::UI::Dialogs {

// ---- AuthDialog

struct AuthDialogParameters {
  // Runs after a successful sign-in.
  std::function<void()> loginAction;
};

class AuthDialogView;
class AuthDialog : public ADialogWith<AuthDialogParameters, AuthDialogView> {
 public:
  VORL_UI_MODEL(AuthDialog)
  using ShowParameters = AuthDialogParameters;
  bool queued() const override { return false; }
  // Starts the sign-in; `done` or `failed` runs once it has answered.
  void Login(const std::string& login, const std::string& password, std::function<void()> done,
             std::function<void(const std::string&)> failed);
  void Registration();
  void ShowRecoveryDialog();
  // Stores the sign-in pair where the own-account provider reads it; false when the token could
  // not be stored.
  static bool SetAuthDataPrefs(const std::string& login, const std::string& token);

 protected:
  void OnParameter(const AuthDialogParameters& parameters) override;

 private:
  engine::Routine RequestAuth(ProgressStatePtr state, std::string login, std::string password);
  void SendAuthToServer(const std::string& login, const std::string& password, std::function<void()> done,
                        std::function<void(const std::string&)> failed);
};

class AuthDialogView : public KeyboardMoveDialogView<AuthDialog> {
 public:
  void Fill(const AuthDialogParameters& parameters);
  void OnLoginPressed();
  void OnRegistrationPressed();
  void OnRecoveryPressed();
  void OnShowError();
  void OnLoginSucceeded();

 private:
  VORL_PART(engine::InputField, _inputLogin);
  VORL_PART(engine::InputField, _inputPassword);
  VORL_PART(engine::OpacityGroup, _validateText);
  VORL_OPTIONAL_BUTTON(_loginButton, OnLoginPressed());
  VORL_OPTIONAL_BUTTON(_registrationButton, OnRegistrationPressed());
  VORL_OPTIONAL_BUTTON(_recoveryButton, OnRecoveryPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- SocnetConnectionErrorDialog

struct SocnetConnectionErrorDialogParameters {
  std::string description;
  std::function<void()> onChooseOtherSocnet;
};

class SocnetConnectionErrorDialogView;
class SocnetConnectionErrorDialog
    : public ADialogWith<SocnetConnectionErrorDialogParameters, SocnetConnectionErrorDialogView,
                         ADialog<SocnetConnectionErrorDialogView>> {
 public:
  VORL_UI_MODEL(SocnetConnectionErrorDialog)
  using ShowParameters = SocnetConnectionErrorDialogParameters;
  void ChooseOtherSocnet();
};

class SocnetConnectionErrorDialogView : public AnimatedAppearDialogView<SocnetConnectionErrorDialog> {
 public:
  void Fill(const SocnetConnectionErrorDialogParameters& parameters);
  void OnChooseOtherPressed();

 private:
  VORL_PART(engine::Text, _description);
  VORL_OPTIONAL_BUTTON(_chooseOtherButton, OnChooseOtherPressed());
};

// ---- FbAuthUnavailableDialog

class FbAuthUnavailableDialogView;
class FbAuthUnavailableDialog : public ADialogWithStatistics<FbAuthUnavailableDialogView> {
 public:
  VORL_UI_MODEL(FbAuthUnavailableDialog)
};

class FbAuthUnavailableDialogView : public AnimatedAppearDialogView<FbAuthUnavailableDialog> {
 private:
  VORL_OPTIONAL_BUTTON(_okButton, Hide());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- Facebook login warnings

// The form both warnings share: a login and a password entered twice, checked, then saved.
class LoginDataForm : public virtual DeclaredParts {
 public:
  void SetupPlaceholderText(bool isPayment);
  // Fills the fields and clears the error lines.
  void Fill(const std::string& login, const std::string& password, bool isPayment);
  // Empty when the input passes; the errors are shown on the fields.
  bool Validate();
  void OnError(const std::string& error);
  std::string login() const;
  std::string password() const;
  // The passwords leave the fields once they were sent.
  void ClearPasswords();

  VORL_PART(engine::InputField, _login);
  VORL_PART(engine::InputField, _password);
  VORL_PART(engine::InputField, _confirmedPassword);
  VORL_PART(engine::Text, _validateLoginText);
  VORL_PART(engine::Text, _passwordError);
  VORL_PART(engine::Text, _confirmedPasswordError);
  VORL_PART(engine::Button, _confirmButton);
};

struct FbLoginWarningDialogParameters {
  std::string login;
  std::string password;
  int32_t daysLeft = 0;
  bool isPayment = false;
};

class FbLoginWarningDialogView;
class FbLoginWarningDialog : public ADialogWith<FbLoginWarningDialogParameters, FbLoginWarningDialogView> {
 public:
  VORL_UI_MODEL(FbLoginWarningDialog)
  using ShowParameters = FbLoginWarningDialogParameters;
  bool queued() const override { return false; }
  void SaveLoginData(const std::string& login, const std::string& password, std::function<void()> done,
                     std::function<void(const std::string&)> failed);
  void SaveLoginDataSucceed(const std::string& login, const std::string& password);
  // Closed without saving: the start-up wait goes on.
  void OnHideClick() override;

 protected:
  void OnFilled(FbLoginWarningDialogParameters& kept) override { ForgetSecret(kept.password); }
};

class FbLoginWarningDialogView : public KeyboardMoveDialogView<FbLoginWarningDialog> {
 public:
  // The shared form's parts.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const FbLoginWarningDialogParameters& parameters);
  void SetupDaysLeft(int32_t daysLeft);
  void OnConfirmedPressed();
  void OnError(const std::string& error);

 private:
  LoginDataForm _form;
  VORL_PART(engine::Text, _daysLeftText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

struct FbLoginRestrictedDialogParameters {
  std::string login;
  std::string password;
  bool isPayingUser = false;
};

class FbLoginRestrictedDialogView;
class FbLoginRestrictedDialog : public ADialogWith<FbLoginRestrictedDialogParameters, FbLoginRestrictedDialogView> {
 public:
  VORL_UI_MODEL(FbLoginRestrictedDialog)
  using ShowParameters = FbLoginRestrictedDialogParameters;
  bool canClose() const override { return false; }
  void SaveLoginData(const std::string& login, const std::string& password, std::function<void()> done,
                     std::function<void(const std::string&)> failed);
  void SaveLoginDataSucceed(const std::string& login, const std::string& password);
  void ShowSupportModal();

 protected:
  // The model keeps the login and the flag for the way back from support, not the password.
  void OnFilled(FbLoginRestrictedDialogParameters& kept) override { ForgetSecret(kept.password); }
};

class FbLoginRestrictedDialogView : public KeyboardMoveDialogView<FbLoginRestrictedDialog> {
 public:
  // The shared form's parts.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const FbLoginRestrictedDialogParameters& parameters);
  void OnConfirmedPressed();
  void OnSupportPressed();
  void OnError(const std::string& error);

 private:
  LoginDataForm _form;
  VORL_OPTIONAL_BUTTON(_supportButton, OnSupportPressed());
  // The player came back from support with a known login: the password is entered once.
  bool _singleEntry = false;
};

}  // namespace Vorl::UI::Dialogs
