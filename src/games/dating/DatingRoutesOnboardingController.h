#pragma once
// The partner onboarding's requests.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/DatingRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct DatingRoutesOnboardingSelectPartnerResponse;
struct DatingRoutesOnboardingGetPartnersForQuestResponse;
namespace Events {
struct DatingRoutesOnboardingPartnerTaskCompleted;
struct DatingRoutesOnboardingResetProgress;
}  // namespace Events
}

class DatingRoutesOnboardingController {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  ~DatingRoutesOnboardingController() { Clear(); }
  // Listens to the onboarding's two pushes while the onboarding runs; never twice.
  void Initialize();
  void Clear();
  // The "game_onboarding" module is on and holds the partner onboarding.
  static bool isEnabled();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  using SelectPartnerState =
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::DatingRoutesOnboardingSelectPartnerResponse>>>;
  // The partners the server proposes for the quest; the answer stays in `state`.
  using PartnersState =
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::DatingRoutesOnboardingGetPartnersForQuestResponse>>>;
  engine::Routine RequestPartnersForQuest(PartnersState state);
  engine::Routine RequestPartnerSelection(SelectPartnerState state, uint64_t userId, std::string fromPlace);
  // The partner raised from a push: the partner's user id and the task done, or the reason
  // (`DatingRoutesOnboardingProgressResetReason`) the shared progress was reset.
  Utils::Event<uint64_t, Config::OnboardingPartnerTaskType> onPartnerTaskCompleted;
  Utils::Event<uint64_t, int> onProgressReset;

  engine::Routine RequestPartnerTaskSelection(Merovint::Utils::ProgressStatePtr state, uint64_t userId, int taskType);

 private:
  void OnPartnerTaskCompleted(const Network::Events::DatingRoutesOnboardingPartnerTaskCompleted& event);
  void OnResetProgress(const Network::Events::DatingRoutesOnboardingResetProgress& event);
};

}  // namespace Vorl
