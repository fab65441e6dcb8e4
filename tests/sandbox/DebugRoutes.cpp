/*
 * Registers three fixed sandbox handlers on the server, none of which keeps any state between
 * requests.
 */
#include "sandbox/DebugRoutes.h"

namespace sandbox {

void InstallDebugRoutes(Sandbox& server) {
  server.SetHandler("api/SlotMachine/add", [](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    // is_object() comes first because value() throws on other JSON. Any positive type passes: type
    // 5 with count 0 gives "bad_resource".
    const bool known = body.is_object() && body.value("type", 0) > 0 && body.value("count", 0) > 0;
    if (!known) return Answer::Envelope({{"success", false}, {"error", "bad_resource"}});
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
  server.SetHandler("api/datingRoutes/completeCurrentQuest",
                    [](const ReceivedRequest&) { return Answer::Envelope({{"success", true}, {"error", ""}}); });
  server.SetHandler("api/datingRoutes/resetProgress",
                    [](const ReceivedRequest&) { return Answer::Envelope({{"success", true}, {"error", ""}}); });
}

}  // namespace sandbox
