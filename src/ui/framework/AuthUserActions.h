#pragma once
// What the account dialogs ask of the own-account controller and of the shell, through these
// slots. The controller answers IAuthUserActions and sets itself into AccountLinks::authUser
// while it lives (it clears the slot when it goes). An empty slot makes the dialog do nothing
// there; tests fill what they need.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/records/AccountsRecords.h"

namespace Vorl::UI::Dialogs {

using Vorl::AuthUserType;
using ErrorHandler = std::function<void(const std::string&)>;

// The own-account controller's part that the dialogs call.
class IAuthUserActions {
 public:
  virtual ~IAuthUserActions() = default;
  // The last successful registration request's login and password.
  virtual std::string login() const = 0;
  virtual std::string password() const = 0;
  // The confirmation reward; 0 without the account module.
  virtual uint64_t coins() const = 0;
  // The account module's current e-mail and phone (none without the module).
  virtual std::optional<std::string> currentEmail() const = 0;
  virtual std::optional<std::string> currentPhone() const = 0;
  virtual void ShowRegistrationDialog(const std::string& fromPlc) = 0;
  virtual void ShowRecoveryPasswordDialog(const std::string& fromPlc) = 0;
  virtual void Registration(const std::string& login, const std::string& password, std::function<void()> onComplete,
                            ErrorHandler onError) = 0;
  virtual void SendEmail(const std::string& email, std::function<void()> onComplete, ErrorHandler onError,
                         bool isShowConfirmButton) = 0;
  virtual void SendPhone(const std::string& phone, std::function<void()> onComplete, ErrorHandler onError) = 0;
  virtual void DeclineEmail() = 0;
  virtual void DeclinePhone() = 0;
  virtual void SaveLoginData(const std::string& login, const std::string& password, std::function<void()> onComplete,
                             ErrorHandler onFailed) = 0;
  virtual void SavePassword(const std::string& password, AuthUserType authUserType, std::function<void()> onComplete,
                            ErrorHandler onError) = 0;
  virtual void PasswordRecoveryCode(const std::string& login, std::function<void()> onComplete, ErrorHandler onError) = 0;
  virtual void PasswordRecovery(const std::string& password, std::function<void()> onComplete, ErrorHandler onError) = 0;
  // A dialog of the Facebook login warning flow closed without finishing it: start-up goes on.
  virtual void OnFbLoginWarningClosed() {}
};

struct AccountLinks {
  static inline IAuthUserActions* authUser = nullptr;

  // ---- The shell
  // The input platform's autofill: save the entered credentials, reset the autofill state.
  static inline std::function<void(const std::string& login, const std::string& password)> saveCredentials;
  static inline std::function<void()> resetAutofill;

  static void ResetForTests() {
    authUser = nullptr;
    saveCredentials = nullptr;
    resetAutofill = nullptr;
  }
};

}  // namespace Vorl::UI::Dialogs
