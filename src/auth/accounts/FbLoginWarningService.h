#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/WaitCallback.h"
#include "net/records/AccountsRecords.h"

namespace Vorl::Network {
class BackendConnection;
struct SaveLoginDataResponse;
}

namespace Vorl::Auth {

using Vorl::AuthUserType;

// Asks players who sign in with Facebook to save an own login and password, as a warning that
// counts the days left or as a blocking dialog, and sends what they enter.
class FbLoginWarningService {
 public:
  explicit FbLoginWarningService(Vorl::Network::BackendConnection* backendConnection);

  // The account module has an enabled warning entry.
  bool enabled() const;
  // Opens the warning (or the blocking dialog); when disabled releases `waitCallback` at once.
  void CheckShowFbLoginWarningDialog(const std::shared_ptr<Merovint::Utils::WaitCallback>& waitCallback);
  // Under the spinner; `onComplete` gets the answer.
  void SaveLoginData(const std::string& loginValue, const std::string& passwordValue,
                     std::function<void(const std::shared_ptr<Vorl::Network::SaveLoginDataResponse>&)> onComplete,
                     std::function<void(const std::string&)> onFailed);
  // Stores the login as the account's phone or e-mail value by kind.
  void SetupLoginData(const std::string& loginValue, AuthUserType type);
  // The flow ended: the entered password is not kept any longer (the login is, to refill the form).
  void ForgetPassword() { _password.clear(); }

  const std::string& login() const { return _login; }

 private:
  Vorl::Network::BackendConnection* _backendConnection;
  std::string _login;
  std::string _password;
};

}  // namespace Vorl::Auth
