#pragma once
#include <functional>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl::UI {

// What the service screens call of start-up and login: the start-up's connection routines, its
// retry delays and the last login provider. Start-up sits above this layer, so it hands these
// in when it wires the services (tests set them too); an unset routine ends at once.
struct StartupLinks {
  // GameInitializer.TryConnect(state, providerType): the full connection routine.
  static inline std::function<engine::Routine(Merovint::Utils::ProgressStatePtr, int)> tryConnect;
  // GameInitializer.TryConnectGameServer(state, showErrors): the backend step onwards.
  static inline std::function<engine::Routine(Merovint::Utils::ProgressStatePtr, bool)> tryConnectGameServer;
  // GameInitializer.connectRetryDelay: whole seconds.
  static inline std::vector<int> connectRetryDelay{3, 5, 10};
  // SocialNetwork.LogoutAsync(state).
  static inline std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> logoutAsync;

  static void Reset() {
    tryConnect = nullptr;
    tryConnectGameServer = nullptr;
    connectRetryDelay = {3, 5, 10};
    logoutAsync = nullptr;
  }
};

}  // namespace Vorl::UI
