#pragma once
#include "auth/accounts/EmailService.h"

namespace Vorl::Auth {

class PhoneNumberService : public ContactBindingService {
 public:
  PhoneNumberService(Vorl::Network::BackendConnection* backendConnection, std::function<void(AuthUserType)> onConfirmed)
      : ContactBindingService(AuthUserType::Phone, backendConnection, std::move(onConfirmed)) {}

  void CheckShowPhoneNumberDialog(const std::string& fromPlc) { CheckShowDialog(fromPlc); }
  void ShowChangePhoneNumberDialog() { ShowChangeDialog(); }
  void SendPhone(const std::string& phone, std::function<void(int)> onComplete,
                 std::function<void(const std::string&)> onError) {
    Send(phone, std::move(onComplete), std::move(onError));
  }
  void SendPhoneValidateCode(std::function<void(int)> onComplete, std::function<void(int, const std::string&)> onFailed) {
    SendValidateCode(std::move(onComplete), std::move(onFailed));
  }
  void ConfirmPhone(const std::string& code, std::function<void()> onComplete,
                    std::function<void(int, const std::string&, bool)> onFailed) {
    Confirm(code, std::move(onComplete), std::move(onFailed));
  }
  void ConfirmPhoneWithPassword(const std::string& code, std::function<void()> onComplete,
                                std::function<void(int, const std::string&, bool)> onFailed) {
    ConfirmWithPassword(code, std::move(onComplete), std::move(onFailed));
  }
};

}  // namespace Vorl::Auth
