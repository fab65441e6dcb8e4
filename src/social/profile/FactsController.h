#pragma once
// The facts save and the two pushes of the feature, each passed on through an event of its own.
// Initialize re-registers the pushes at every options load.

#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct FactData;
struct SaveProfileFactResponse;
namespace Events {
struct FactsModerationResult;
struct FactsUpdateProfile;
}  // namespace Events
}  // namespace Network

class FactsController {
 public:
  FactsController() = default;
  ~FactsController();
  FactsController(const FactsController&) = delete;
  FactsController& operator=(const FactsController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  void Initialize() { SubscribeToSockets(); }
  void Clear();

  Utils::Event<Network::Events::FactsUpdateProfile> onFactsUpdateProfile;
  Utils::Event<Network::Events::FactsModerationResult> onFactsModerationResult;

  void OnFactsUpdateProfile(const Network::Events::FactsUpdateProfile& eventData);
  void OnFactsModerationResult(const Network::Events::FactsModerationResult& eventData);

  // An answer whose errorCode is above 0 fails `state` with its error text and that code.
  engine::Routine SaveFacts(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SaveProfileFactResponse>>> state,
                            std::vector<Network::FactData> facts);

 private:
  void SubscribeToSockets();

  Network::BackendConnection* _backendConnection = nullptr;
  bool _subscribed = false;
};

}  // namespace Vorl
