#pragma once
// The requests of conversations locked behind a payment. Only what the composition root hands it so far.

namespace Vorl {

namespace Network {
class BackendConnection;
}

class DialogLockedController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
