#pragma once
// The profile settings requests. Only what the composition root hands it so far.

namespace Vorl {

namespace Network {
class BackendConnection;
}

class ProfileSettingsController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
};

}  // namespace Vorl
