#include "social/relations/RelationshipController.h"

#include "net/backend/BackendConnection.h"
#include "net/records/RelationsRequestsRecords.h"

namespace Vorl {

engine::Routine RelationshipController::StartAdmire(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>> state,
    uint64_t userId, int price) {
  if (!_backendConnection) {
    state->OnFailed("No connection");
    co_return;
  }
  Network::RelationshipStartAdmireRequest request;
  request.userId = userId;
  request.price = price;
  co_await _backendConnection->SendServerRequestAsync<Network::RelationshipStartAdmireRequest, Network::RelationshipStartAdmireResponse>(
      state, request);
}

}  // namespace Vorl
