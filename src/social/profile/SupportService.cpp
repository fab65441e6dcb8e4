/*
 * Turns a support message into one backend request and reports through exactly one of two
 * callbacks, depending on the answer.
 */
#include "social/profile/SupportService.h"

#include "net/backend/BackendConnection.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "social/profile/services/SupportForms.h"

namespace Vorl {

void SupportService::SendSupportRequest(const std::string& email, const std::string& text,
                                        std::function<void()> onComplete,
                                        std::function<void(const std::string&)> onFailed) {
  if (!backendConnection) {
    if (onFailed) onFailed("no backend connection");
    return;
  }
  // The message goes out with the device, system and app version facts, gathered afresh for each
  // request.
  Network::SupportRequest request;
  request.email = email;
  request.text = text;
  request.deviceInfo = SupportForms::DeviceInfo();
  request.osInfo = SupportForms::OsInfo();
  request.appVersion = appVersion;
  // onFailed is copied into both handlers because each may need it; onComplete has one user and is
  // moved.
  backendConnection->SendServerRequestAsync<Network::SupportRequest, Network::SupportResponse>(
      std::move(request),
      [onComplete = std::move(onComplete), onFailed](const std::shared_ptr<Network::SupportResponse>& answer) {
        // An answer that refuses is a failure, never a sent message: the server's text when it
        // gives one, else "success is false".
        std::string error;
        if (!answer || !answer->success) error = "success is false";
        // The server's text wins even over success: success true with error "limit" still ends in
        // onFailed("limit").
        if (answer && !answer->error.empty()) error = answer->error;
        if (error.empty()) {
          if (onComplete) onComplete();
        } else if (onFailed) {
          onFailed(error);
        }
      },
      [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

}  // namespace Vorl
