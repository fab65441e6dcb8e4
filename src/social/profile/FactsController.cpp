/*
 * Turns two server pushes about facts into events of its own and sends the save of facts.
 * Initialize registers the push handlers, each handler only passes its record on to the matching
 * event, and Clear takes the handlers away again.
 */
#include "social/profile/FactsController.h"

#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "social/profile/services/ErrorCodeRequest.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::FactsModerationResult;
using Network::Events::FactsUpdateProfile;

// The connection's listeners hold a plain pointer to this object, so they must go before it does.
FactsController::~FactsController() { Clear(); }

void FactsController::SubscribeToSockets() {
  // Clear comes first so that a second Initialize does not register the handlers twice and pass
  // each push on twice.
  Clear();
  BackendConnection::AddEventsListener<FactsModerationResult>({this, &FactsController::OnFactsModerationResult});
  BackendConnection::AddEventsListener<FactsUpdateProfile>({this, &FactsController::OnFactsUpdateProfile});
  _subscribed = true;
}

void FactsController::Clear() {
  if (!_subscribed) return;
  _subscribed = false;
  BackendConnection::RemoveListener<FactsModerationResult>({this, &FactsController::OnFactsModerationResult});
  BackendConnection::RemoveListener<FactsUpdateProfile>({this, &FactsController::OnFactsUpdateProfile});
}

void FactsController::OnFactsUpdateProfile(const FactsUpdateProfile& eventData) { onFactsUpdateProfile.Invoke(eventData); }
void FactsController::OnFactsModerationResult(const FactsModerationResult& eventData) { onFactsModerationResult.Invoke(eventData); }

engine::Routine FactsController::SaveFacts(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SaveProfileFactResponse>>> state,
    std::vector<Network::FactData> facts) {
  Network::SaveProfileFactsRequest request;
  request.facts = std::move(facts);
  // This is no coroutine itself: it returns the routine of SendWithErrorCode. The request is a
  // local, hence moved in.
  return SendWithErrorCode<Network::SaveProfileFactsRequest, Network::SaveProfileFactResponse>(_backendConnection, std::move(state),
                                                                                              std::move(request));
}

}  // namespace Vorl
