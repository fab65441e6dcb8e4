/*
 * Registers on the sandbox server a handler that answers a missing or empty token with no_token,
 * otherwise with success.
 */
#include "sandbox/ShellRoutes.h"

namespace sandbox {

void InstallShellRoutes(Sandbox& server) {
  server.SetHandler("api/user/notificationToken", [](const ReceivedRequest& request) {
    if (request.Query("token").value_or("").empty())
      return Answer::Envelope({{"success", false}, {"error", "no_token"}});
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
}

}  // namespace sandbox
