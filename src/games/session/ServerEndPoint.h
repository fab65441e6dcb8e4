#pragma once
#include <string>

#include "games/session/GameGuid.h"

namespace Vorl::Session {

// Where a game server listens: a numeric IPv4 address and a UDP port, with the seat secret the
// client presents there (none from a backend that issues none: the session's GUID is presented).
struct ServerEndPoint {
  std::string host;
  int port = 0;
  GameGuid seatSecret;
};

}  // namespace Vorl::Session
