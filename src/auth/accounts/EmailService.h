#pragma once
#include <functional>
#include <string>

#include "core/reactive/Event.h"
#include "net/records/AccountsRecords.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl::Auth {

using Vorl::AuthUserType;

// Binds an e-mail address (EmailService) or a phone number (PhoneNumberService) to the signed-in
// account: sends a code, confirms it, records a declined offer. One class serves both; the kind
// picks the requests, dialog keys and names.
class ContactBindingService {
 public:
  ContactBindingService(AuthUserType kind, Vorl::Network::BackendConnection* backendConnection,
                        std::function<void(AuthUserType)> onConfirmed);
  virtual ~ContactBindingService() = default;

  // Raised after a confirmed code.
  Vorl::Utils::Event<> onChanged;

  // The popups module has the dialog's entry.
  bool enabled() const;
  // Opens the binding dialog when enabled.
  void CheckShowDialog(const std::string& fromPlc);
  // The change form, when enabled.
  void ShowChangeDialog();
  // A code to a new address or number.
  void Send(const std::string& value, std::function<void(int)> onComplete, std::function<void(const std::string&)> onError);
  // A code again to the stored value, under the spinner.
  void SendValidateCode(std::function<void(int)> onComplete, std::function<void(int, const std::string&)> onFailed);
  void Confirm(const std::string& code, std::function<void()> onComplete,
               std::function<void(int, const std::string&, bool)> onFailed);
  // Also marks the account's password as set (the login was saved with a password).
  void ConfirmWithPassword(const std::string& code, std::function<void()> onComplete,
                           std::function<void(int, const std::string&, bool)> onFailed);
  void DeclineTrigger();

  AuthUserType kind() const { return _kind; }

 private:
  void ConfirmImpl(const std::string& code, bool withPassword, std::function<void()> onComplete,
                   std::function<void(int, const std::string&, bool)> onFailed);

  AuthUserType _kind;
  Vorl::Network::BackendConnection* _backendConnection;
  std::function<void(AuthUserType)> _onConfirmed;
};

class EmailService : public ContactBindingService {
 public:
  EmailService(Vorl::Network::BackendConnection* backendConnection, std::function<void(AuthUserType)> onConfirmed)
      : ContactBindingService(AuthUserType::Email, backendConnection, std::move(onConfirmed)) {}

  void CheckShowEmailNumberDialog(const std::string& fromPlc) { CheckShowDialog(fromPlc); }
  void ShowChangeEmailDialog() { ShowChangeDialog(); }
  void SendEmail(const std::string& email, std::function<void(int)> onComplete,
                 std::function<void(const std::string&)> onError) {
    Send(email, std::move(onComplete), std::move(onError));
  }
  void SendEmailValidateCode(std::function<void(int)> onComplete, std::function<void(int, const std::string&)> onFailed) {
    SendValidateCode(std::move(onComplete), std::move(onFailed));
  }
  void ConfirmEmail(const std::string& code, std::function<void()> onComplete,
                    std::function<void(int, const std::string&, bool)> onFailed) {
    Confirm(code, std::move(onComplete), std::move(onFailed));
  }
  void ConfirmEmailWithPassword(const std::string& code, std::function<void()> onComplete,
                                std::function<void(int, const std::string&, bool)> onFailed) {
    ConfirmWithPassword(code, std::move(onComplete), std::move(onFailed));
  }
};

}  // namespace Vorl::Auth
