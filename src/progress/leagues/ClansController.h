#pragma once
// The clan requests: clan data, members, join and leave. Only what the composition root hands it so far.

namespace Vorl {

namespace Network {
class BackendConnection;
}

class ClansController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
