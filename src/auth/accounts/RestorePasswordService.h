#pragma once
#include <functional>
#include <optional>
#include <string>

#include "net/records/AccountsRecords.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl::Auth {

using Vorl::AuthUserType;

// Password recovery of the own account: a code to the account's e-mail or phone, its
// confirmation, the new password and the login with it.
class RestorePasswordService {
 public:
  RestorePasswordService(Vorl::Network::BackendConnection* backendConnection, std::function<void()> loginAction);

  void ShowRecoveryPasswordDialog(const std::string& fromPlc);
  // The first code request; `onComplete` gets the timeout and where the code went.
  void SendPasswordRecoveryCode(const std::string& loginValue, std::function<void(int, AuthUserType)> onComplete,
                                std::function<void(const std::string&)> onFailed);
  // The code dialog's resend action, under the spinner.
  void ReSendPasswordRecoveryCode(std::function<void(int)> onComplete, std::function<void(int, const std::string&)> onFailed);
  // The code dialog's confirm action; success opens the new-password dialog. Never reports fatal.
  void ConfirmPassword(const std::string& code, std::function<void()> onComplete,
                       std::function<void(int, const std::string&, bool)> onFailed);
  // Sets the new password; with a token, stores the pair and logs in.
  void PasswordRecovery(const std::string& password, std::function<void()> onComplete,
                        std::function<void(const std::string&)> onFailed);
  void ShowCreateNewPasswordDialog();
  void ShowCompleteChangePasswordDialog(const std::string& fromPlc);
  // False when the token could not be stored.
  bool SetAuthDataPrefs(const std::string& login, const std::string& token);

  const std::optional<std::string>& login() const { return _login; }

 private:
  Vorl::Network::BackendConnection* _backendConnection;
  std::function<void()> _loginAction;
  std::optional<std::string> _login;
};

}  // namespace Vorl::Auth
