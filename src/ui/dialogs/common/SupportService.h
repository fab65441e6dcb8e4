#pragma once
// The player's messages to support.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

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
  // The device facts a ticket carries: "INFO_PROCESSOR_TYPE: …; INFO_DEVICE_MODEL: …;
  // INFO_DEVICE_UNIQUE_IDENTIFIER: " with the id masked, and "OS_INFO: " with the system's
  // description.
  static std::string DeviceInfo();
  static std::string OsInfo();
  // The send itself, as a routine of a task whose result is the answer's `success`: a refusing
  // answer fails it with its error text, or "success is false" without one.
  static engine::Routine RequestSupport(std::shared_ptr<Merovint::Utils::ProgressWithResultState<bool>> state,
                                        Network::BackendConnection* backend, std::string appVersion, std::string email,
                                        std::string text);
  // A complaint about `userId`: completes the state only when the server took it (`result`
  // true); a failed request fails it with its error, an answer that refuses with
  // "success == false".
  static engine::Routine SendComplaint(Merovint::Utils::ProgressStatePtr state, Network::BackendConnection* backend,
                                       uint64_t userId, int32_t reason, std::string comment);
};

}  // namespace Vorl
