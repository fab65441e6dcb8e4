/*
 * Answers the promo slide's tap with an empty envelope; a request with another method gets a 405
 * error instead.
 */
#include "sandbox/LobbyRoutes.h"

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallLobbyRoutes(Sandbox& server) {
  server.SetHandler("api/vorlPass/metaSliderClicked", [](const ReceivedRequest& request) {
    if (request.method != "POST") return Answer::Error(405, 405, "POST only");
    return Answer::Envelope(nlohmann::json::object());
  });
}

}  // namespace sandbox
