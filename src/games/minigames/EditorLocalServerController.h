#pragma once
// The hook a developer build may use to send a match to a local game server instead of the
// fastest one; the app sends the chosen server as it is.

#include <string>

namespace Vorl {

namespace MiniGames {
class ServersModel;
}

class EditorLocalServerController {
 public:
  std::string SubstituteToLocalServerIfNeeded(const std::string& bestServer, const MiniGames::ServersModel&) const {
    return bestServer;
  }
};

}  // namespace Vorl
