#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl::Auth {

// Registers an own account: login (e-mail or phone) and password, a confirmation code, then the
// account's access token and the login with the own-account provider.
class RegistrationService {
 public:
  RegistrationService(Vorl::Network::BackendConnection* backendConnection, std::function<void()> loginAction);

  // The last successful registration request's login and password, kept until the login after a
  // confirmed code (or ClearCredentials).
  const std::optional<std::string>& login() const { return _login; }
  const std::optional<std::string>& password() const { return _password; }

  void ShowRegistrationDialog(const std::string& fromPlc);
  // Under the spinner. `onFailed` gets the plain error text.
  void Registration(const std::string& login, const std::string& password, std::function<void(int)> onComplete,
                    std::function<void(const std::string&)> onFailed);
  // The code dialog's resend action; the error text is offline-aware.
  void SendRegistrationValidateCode(std::function<void(int)> onComplete,
                                    std::function<void(int, const std::string&)> onFailed);
  // The code dialog's confirm action; on success the account's token is fetched and the login starts.
  void ConfirmRegistration(const std::string& code, std::function<void()> onComplete,
                           std::function<void(int, const std::string&, bool)> onFailed);
  void SendAuthToServer(const std::string& login, const std::string& password);
  // False when the token could not be stored.
  bool SetAuthDataPrefs(const std::string& login, const std::string& token);
  void ClearCredentials();

 private:
  Vorl::Network::BackendConnection* _backendConnection;
  std::function<void()> _loginAction;
  std::optional<std::string> _login;
  std::optional<std::string> _password;
};

// The failure text of the registration and recovery code requests: the request's own text while
// the device is online, else the localised "no_internet". Asks the reachability probe afresh.
void OfflineAwareError(const std::string& error, std::function<void(const std::string&)> onText);

}  // namespace Vorl::Auth
