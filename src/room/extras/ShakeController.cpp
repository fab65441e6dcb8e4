/*
 * Carries nudges between the backend and the rest of the game. Initialize listens for the two
 * pushes and passes them on through the controller's own events, while the two coroutines send
 * requests and need backendConnection to be set beforehand.
 */
#include "room/extras/ShakeController.h"

#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"

namespace Vorl {

using Network::BackendEventDispatch;
using Network::Events::ShakeDelivered;
using Network::Events::ShakeReceived;

ShakeController::ShakeController() = default;
ShakeController::~ShakeController() { Clear(); }

void ShakeController::Initialize() {
  Clear();
  BackendEventDispatch::AddEventsListener<ShakeDelivered>({this, &ShakeController::OnShakeDelivered});
  BackendEventDispatch::AddEventsListener<ShakeReceived>({this, &ShakeController::OnShakeReceived});
  ++initializeCount;
  initialized = true;
}

void ShakeController::Clear() {
  // Listeners are removed by the same object and method pair they were added with, so no tokens
  // are kept. Both lists must name the same pairs.
  BackendEventDispatch::RemoveListener<ShakeDelivered>({this, &ShakeController::OnShakeDelivered});
  BackendEventDispatch::RemoveListener<ShakeReceived>({this, &ShakeController::OnShakeReceived});
  initialized = false;
}

void ShakeController::OnShakeDelivered(const ShakeDelivered& event) { shakeDelivered.Invoke(event.userId, event.cooldown); }
void ShakeController::OnShakeReceived(const ShakeReceived& event) { shakeReceived.Invoke(event); }

engine::Routine ShakeController::SendShakeRequest(Merovint::Utils::ProgressStatePtr state, uint64_t receiverId) {
  if (!backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::ShakeSendRequest request;
  request.receiverId = receiverId;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::ShakeSendResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::ShakeSendRequest, Network::ShakeSendResponse>(child, request);
  // An error already reported on the state is kept; the check below would replace it.
  if (state->isFailed()) co_return;
  const auto& answer = child->result();
  // An error text outweighs the success flag: success with error "busy" fails with "busy".
  if (!answer || !answer->success || !answer->error.empty()) state->OnFailed(answer && !answer->error.empty() ? answer->error : "success == false");
}

// The answer is not examined, so an unsuccessful one adds no failure of its own here. Without a
// connection the state is left untouched.
engine::Routine ShakeController::SendShakeReceivedRequest(Merovint::Utils::ProgressStatePtr state, uint64_t senderId) {
  if (!backendConnection) co_return;
  Network::ShakeReceivedRequest request;
  request.senderId = senderId;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::ShakeReceivedResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::ShakeReceivedRequest, Network::ShakeReceivedResponse>(child, request);
}

}  // namespace Vorl
