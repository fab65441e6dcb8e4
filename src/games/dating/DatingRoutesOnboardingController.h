#pragma once
// The partner onboarding's requests.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct DatingRoutesOnboardingSelectPartnerResponse;
}

class DatingRoutesOnboardingController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  using SelectPartnerState =
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::DatingRoutesOnboardingSelectPartnerResponse>>>;
  engine::Routine RequestPartnerSelection(SelectPartnerState state, uint64_t userId, std::string fromPlace);
  engine::Routine RequestPartnerTaskSelection(Merovint::Utils::ProgressStatePtr state, uint64_t userId, int taskType);
};

}  // namespace Vorl
