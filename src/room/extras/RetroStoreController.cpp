/*
 * Sends the store's two requests to the backend as coroutines that report through the caller's
 * progress state. Both take the same path: without a connection they fail the state at once,
 * otherwise they build the request from the box id, await it under a child of that state and put
 * the result in the caller's shared cell.
 */
#include "room/extras/RetroStoreController.h"

#include "net/backend/BackendConnection.h"
#include "net/records/ReportsStoreTrackRecords.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

// The cell is written after the await with no test for failure here, so a caller checks
// `state->isFailed()` before it reads the answer.
engine::Routine RetroStoreController::BuyLootBox(ProgressStatePtr state, std::string id,
                                                 std::shared_ptr<std::shared_ptr<Network::RetroStoreBuyLootBoxResponse>> answer) {
  Network::BackendConnection* backend = _backendConnection;
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::RetroStoreBuyLootBoxRequest request;
  request.id = std::move(id);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RetroStoreBuyLootBoxResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::RetroStoreBuyLootBoxRequest, Network::RetroStoreBuyLootBoxResponse>(
      child, std::move(request));
  *answer = child->result();
}

engine::Routine RetroStoreController::GetLootBoxContent(
    ProgressStatePtr state, std::string id,
    std::shared_ptr<std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>> answer) {
  Network::BackendConnection* backend = _backendConnection;
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  // The id is a by-value parameter of the coroutine, so it can be moved into the request.
  Network::RetroStoreGetLootBoxContentRequest request;
  request.id = std::move(id);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::RetroStoreGetLootBoxContentRequest,
                                           Network::RetroStoreGetLootBoxContentResponse>(child, std::move(request));
  *answer = child->result();
}

}  // namespace Vorl
