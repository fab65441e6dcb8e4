#pragma once
// The player reports (complaints about other players). Only what the composition root hands it so far.

namespace Vorl {

namespace Network {
class BackendConnection;
}

class ReportService {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
};

}  // namespace Vorl
