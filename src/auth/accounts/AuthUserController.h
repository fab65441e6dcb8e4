#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/WaitCallback.h"
#include "net/records/AccountsRecords.h"
#include "ui/framework/AuthUserActions.h"

namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::Config {
struct AuthConfig;
}

namespace Vorl::Auth {

class AuthorizationController;
class EmailService;
class FbLoginWarningService;
class PhoneNumberService;
class RegistrationService;
class RestorePasswordService;

using Vorl::AuthUserType;

// The one object through which screens and dialogs reach the app's own account: binding and
// confirming an e-mail or phone, registration, saving, changing and recovering the password, and
// the Facebook login warning. Owns the five services; one change event for the settings screen.
class AuthUserController : public UI::Dialogs::IAuthUserActions {
 public:
  AuthUserController();
  ~AuthUserController() override;

  void SetupDependencies(Vorl::Network::BackendConnection* backendConnection,
                         AuthorizationController* authorizationController);

  // The e-mail, phone or password state changed (also raised by the e-mail and phone services).
  using ChangedHandler = Vorl::Utils::Event<>::Handler;
  void AddOnChanged(const ChangedHandler& handler);
  void RemoveOnChanged(const ChangedHandler& handler);

  // The confirmation reward; 0 without the account module.
  uint64_t coins() const override;
  // The last successful registration request's login and password.
  std::string login() const override;
  std::string password() const override;
  std::shared_ptr<Vorl::Config::AuthConfig> authConfig() const;
  // The account module's e-mail and phone; none without the module or the entry.
  std::optional<std::string> currentEmail() const override;
  std::optional<std::string> currentPhone() const override;
  // The account can no longer be lost: a password was saved, or an e-mail or a phone confirmed
  // (false without the account module).
  bool isAccountSecured() const;

  // ---- Dialog openers
  void ShowRegistrationDialog(const std::string& fromPlc) override;
  void ShowRecoveryPasswordDialog(const std::string& fromPlc) override;
  void ShowChangePasswordDialog();
  void ShowPasswordConfirmationDialog();
  void CheckShowPhoneNumberDialog(const std::string& fromPlc);
  void ShowChangePhoneNumberDialog();
  void CheckShowEmailDialog(const std::string& fromPlc);
  void ShowChangeEmailDialog();
  // Keeps the start-up routine's wait; the warning flow releases it at every end of the flow.
  void CheckShowFbLoginWarningDialog(std::shared_ptr<Merovint::Utils::WaitCallback> waitCallback);
  void CheckShowFbLoginWarningDialog();
  // The warning or blocking dialog was closed without finishing: the start-up wait goes on.
  void OnFbLoginWarningClosed() override;

  // ---- Flows
  void Registration(const std::string& login, const std::string& password, std::function<void()> onComplete,
                    std::function<void(const std::string&)> onError) override;
  void PasswordRecoveryCode(const std::string& loginValue, std::function<void()> onComplete,
                            std::function<void(const std::string&)> onError) override;
  void PasswordRecovery(const std::string& passwordValue, std::function<void()> onComplete,
                        std::function<void(const std::string&)> onError) override;
  void SendEmail(const std::string& email, std::function<void()> onComplete, std::function<void(const std::string&)> onError,
                 bool isShowConfirmButton) override;
  void SendPhone(const std::string& phone, std::function<void()> onComplete, std::function<void(const std::string&)> onError) override;
  void SendEmailValidateCodeAndShowDialog();
  void SendPhoneValidateCodeAndShowDialog();
  void DeclineEmail() override;
  void DeclinePhone() override;
  void SaveLoginData(const std::string& loginValue, const std::string& passwordValue, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed) override;
  void SavePassword(const std::string& password, AuthUserType authUserType, std::function<void()> onComplete,
                    std::function<void(const std::string&)> onError) override;
  void ChangePassword(const std::string& oldPassword, const std::string& password, std::function<void()> onComplete,
                      std::function<void(const std::string&)> onError);

  void ShowCodeError(int timeout, const std::string& error);
  void OnConfirmed(AuthUserType type);
  void ShowCongratulationDialog(AuthUserType type);

  // ---- Code dialog builders
  void ShowPhoneValidateCodeDlg(int timeout, bool isShowConfirmButton);
  void ShowEmailValidateCodeDlg(int timeout, bool isShowConfirmButton);
  void ShowEmailValidateCodeDlgWithPassword(int timeout, bool isShowConfirmButton);
  void ShowPhoneValidateCodeDlgWithPassword(int timeout, bool isShowConfirmButton);
  void ShowRegistrationValidateCodeDlg(int timeout, bool isShowConfirmButton);
  void ShowRestorePasswordValidateCodeDlg(AuthUserType authUserType, int timeout, bool isShowConfirmButton);

  PhoneNumberService* phoneNumberService() const { return _phoneNumberService.get(); }
  EmailService* emailService() const { return _emailService.get(); }
  RegistrationService* registrationService() const { return _registrationService.get(); }
  RestorePasswordService* restorePasswordService() const { return _restorePasswordService.get(); }
  FbLoginWarningService* fbLoginWarningService() const { return _fbLoginWarningService.get(); }

 private:
  // Releases the start-up wait (when one is stored) and forgets the warning's password.
  void ReleaseDialogsWait();

  Vorl::Utils::Event<> _onChanged;
  Vorl::Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<PhoneNumberService> _phoneNumberService;
  std::unique_ptr<EmailService> _emailService;
  std::unique_ptr<RegistrationService> _registrationService;
  std::unique_ptr<RestorePasswordService> _restorePasswordService;
  std::unique_ptr<FbLoginWarningService> _fbLoginWarningService;
  std::shared_ptr<Merovint::Utils::WaitCallback> _dialogsWaitCallback;
};

}  // namespace Vorl::Auth
