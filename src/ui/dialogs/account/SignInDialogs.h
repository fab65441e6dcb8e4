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
class CanvasGroup;
}

namespace Vorl::UI::Dialogs {

// ---- AuthDialog

class AuthDialogView;
class AuthDialog : public ADialogWithStatistics<AuthDialogView> {
 public:
  VORL_UI_MODEL(AuthDialog)
  struct ShowParameters {
    // Runs after a successful sign-in.
    std::function<void()> loginAction;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  // Starts the sign-in; `done` or `failed` runs once it has answered.
  void Login(const std::string& login, const std::string& password, std::function<void()> done,
             std::function<void(const std::string&)> failed);
  void Registration();
  void ShowRecoveryDialog();
  // Stores the sign-in pair where the own-account provider reads it; false when the token could
  // not be stored.
  static bool SetAuthDataPrefs(const std::string& login, const std::string& token);

 private:
  engine::Routine RequestAuth(ProgressStatePtr state, std::string login, std::string password);
  void SendAuthToServer(const std::string& login, const std::string& password, std::function<void()> done,
                        std::function<void(const std::string&)> failed);
  std::function<void()> _loginAction;
};

class AuthDialogView : public KeyboardMoveDialogView<AuthDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize();
  void OnLoginPressed();
  void OnRegistrationPressed();
  void OnRecoveryPressed();
  void OnShowError();
  void OnLoginSucceeded();

 private:
  engine::InputField* _inputLogin = nullptr;
  engine::InputField* _inputPassword = nullptr;
  engine::CanvasGroup* _validateText = nullptr;
  engine::Button* _loginButton = nullptr;
};

// ---- SocnetConnectionErrorDialog

class SocnetConnectionErrorDialogView;
class SocnetConnectionErrorDialog : public ADialog<SocnetConnectionErrorDialogView> {
 public:
  VORL_UI_MODEL(SocnetConnectionErrorDialog)
  struct ShowParameters {
    std::string description;
    std::function<void()> onChooseOtherSocnet;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void ChooseOtherSocnet();

 private:
  std::function<void()> _onChooseOtherSocnet;
};

class SocnetConnectionErrorDialogView : public AnimatedAppearDialogView<SocnetConnectionErrorDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void SetDescriptionText(const std::string& text);
  void OnChooseOtherPressed();

 private:
  engine::Text* _description = nullptr;
};

// ---- FbAuthUnavailableDialog

class FbAuthUnavailableDialogView;
class FbAuthUnavailableDialog : public ADialogWithStatistics<FbAuthUnavailableDialogView> {
 public:
  VORL_UI_MODEL(FbAuthUnavailableDialog)
};

class FbAuthUnavailableDialogView : public AnimatedAppearDialogView<FbAuthUnavailableDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
};

// ---- Facebook login warnings

// The form both warnings share: a login and a password entered twice, checked, then saved.
class LoginDataForm {
 public:
  void Bind(const engine::TemplateParts& parts);
  void SetupPlaceholderText(bool isPayment);
  // Empty when the input passes; the errors are shown on the fields.
  bool Validate();
  void OnError(const std::string& error);
  std::string login() const;
  std::string password() const;
  // The passwords leave the fields once they were sent.
  void ClearPasswords();

  engine::InputField* _login = nullptr;
  engine::InputField* _password = nullptr;
  engine::InputField* _confirmedPassword = nullptr;
  engine::Text* _validateLoginText = nullptr;
  engine::Text* _passwordError = nullptr;
  engine::Text* _confirmedPasswordError = nullptr;
  engine::Button* _confirmButton = nullptr;
};

class FbLoginWarningDialogView;
class FbLoginWarningDialog : public ADialogWithStatistics<FbLoginWarningDialogView> {
 public:
  VORL_UI_MODEL(FbLoginWarningDialog)
  struct ShowParameters {
    std::string login;
    std::string password;
    int32_t daysLeft = 0;
    bool isPayment = false;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SaveLoginData(const std::string& login, const std::string& password);
  void SaveLoginDataSucceed(const std::string& login, const std::string& password);
  // Closed without saving: the start-up wait goes on.
  void OnHideClick() override;
};

class FbLoginWarningDialogView : public KeyboardMoveDialogView<FbLoginWarningDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const std::string& login, const std::string& password, int32_t daysLeft, bool isPayment);
  void SetupDaysLeft(int32_t daysLeft);
  void OnConfirmedPressed();
  void OnError(const std::string& error);
  void SetBusy(bool busy);

 private:
  LoginDataForm _form;
  engine::Text* _daysLeftText = nullptr;
};

class FbLoginRestrictedDialogView;
class FbLoginRestrictedDialog : public ADialogWithStatistics<FbLoginRestrictedDialogView> {
 public:
  VORL_UI_MODEL(FbLoginRestrictedDialog)
  struct ShowParameters {
    std::string login;
    std::string password;
    bool isPayingUser = false;
  };
  bool canClose() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SaveLoginData(const std::string& login, const std::string& password);
  void SaveLoginDataSucceed(const std::string& login, const std::string& password);
  void ShowSupportModal();

 private:
  ShowParameters _showParameters;
};

class FbLoginRestrictedDialogView : public KeyboardMoveDialogView<FbLoginRestrictedDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const std::string& login, const std::string& password, bool isPayingUser);
  void OnConfirmedPressed();
  void OnSupportPressed();
  void OnError(const std::string& error);
  void SetBusy(bool busy);

 private:
  LoginDataForm _form;
  engine::Button* _supportButton = nullptr;
  // The player came back from support with a known login: the password is entered once.
  bool _singleEntry = false;
};

}  // namespace Vorl::UI::Dialogs
