#pragma once
// The player's messages to support.

#include <functional>
#include <string>

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl {

class SupportService {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // The app's version as the composition root knows it.
  std::string appVersion;

  // Sends the message with the device's and system's facts and the app version. `onComplete`
  // runs when the answer succeeds; `onFailed` (may be empty) gets the error text otherwise.
  void SendSupportRequest(const std::string& email, const std::string& text, std::function<void()> onComplete,
                          std::function<void(const std::string&)> onFailed);
};

}  // namespace Vorl
