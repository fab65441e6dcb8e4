#pragma once
// The followers and followed players' requests. Only what the composition root hands it so far.

namespace Vorl {

namespace Network {
class BackendConnection;
}

class UserSubscriptionsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
