#include "social/relations/RelationsService.h"

#include "analytics/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/relations/RelationsController.h"

namespace Vorl {

void RelationsService::SendInvite(uint64_t userId) {
  Network::BackendConnection* backend = _relationsController ? _relationsController->backendConnection : nullptr;
  if (!backend) return;
  Merovint::Utils::CoroutinesHost::StartCoroutine([](Network::BackendConnection* backend, uint64_t userId) -> engine::Routine {
    Network::SendInviteRequest request;
    request.relUserId = userId;
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SendInviteResponse>>>();
    co_await backend->SendServerRequestAsync<Network::SendInviteRequest, Network::SendInviteResponse>(state, request);
    if (state->isFailed()) Logg::LogWarning("[RelationsService] The invitation report failed: " + state->error());
  }(backend, userId));
}

}  // namespace Vorl
