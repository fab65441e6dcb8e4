#pragma once
// Only the part other classes already hand around.

namespace Vorl {

namespace Network {
class BackendConnection;
}

class RewardNotificationsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
