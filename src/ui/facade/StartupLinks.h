#pragma once
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"

namespace Vorl::UI {

// What the service screens ask of start-up, which sits above this layer: the full connection
// routine with a provider, the game-server step with its retry delays, and the sign-out. The
// screens reach it through the record they are made with (`startupConnection`); without one a
// reconnect ends at once.
class IStartupConnection {
 public:
  virtual ~IStartupConnection() = default;
  virtual engine::Routine TryConnect(Merovint::Utils::ProgressStatePtr state, SocnetType provider) = 0;
  virtual engine::Routine TryConnectGameServer(Merovint::Utils::ProgressStatePtr state, bool showErrors) = 0;
  // Whole seconds between the game-server attempts; the first is the waiting screen's.
  virtual std::vector<int> ConnectRetryDelays() const = 0;
  virtual engine::Routine LogoutAsync(Merovint::Utils::ProgressStatePtr state) = 0;
};

}  // namespace Vorl::UI
