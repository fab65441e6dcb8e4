#pragma once
// Saves one server-described profile setting.

#include <memory>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}
class ProfileSettingsElementModel;

class ProfileSettingsController {
 public:
  void SetupDependencies(Network::BackendConnection* backend) { backendConnection = backend; }
  // Sends the element's group, id and its value as it is now; a failed request or an answer
  // without success fails `state`.
  engine::Routine RequestSettingsChanged(Merovint::Utils::ProgressStatePtr state,
                                         std::shared_ptr<ProfileSettingsElementModel> setting);

  Network::BackendConnection* backendConnection = nullptr;
};

}  // namespace Vorl
