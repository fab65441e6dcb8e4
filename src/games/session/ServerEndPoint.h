#pragma once
#include <string>

namespace Vorl::Session {

// Where a game server listens: a numeric IPv4 address and a UDP port.
struct ServerEndPoint {
  std::string host;
  int port = 0;
};

}  // namespace Vorl::Session
