#include "social/relations/RelationsController.h"

#include "net/backend/BackendConnection.h"
#include "net/records/RelationsEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;

RelationsController::~RelationsController() { Clear(); }

void RelationsController::Initialize() {
  Clear();
  BackendConnection::AddEventsListener<Network::Events::RelationProgressChanged>({this, &RelationsController::OnRelationProgressChanged});
  BackendConnection::AddEventsListener<Network::Events::NewRelationAdded>({this, &RelationsController::OnNewRelationAdded});
  _listening = true;
  ++initializeCount;
  initialized = true;
}

void RelationsController::Clear() {
  if (_listening) {
    BackendConnection::RemoveListener<Network::Events::RelationProgressChanged>({this, &RelationsController::OnRelationProgressChanged});
    BackendConnection::RemoveListener<Network::Events::NewRelationAdded>({this, &RelationsController::OnNewRelationAdded});
  }
  _listening = false;
  initialized = false;
}

void RelationsController::OnRelationProgressChanged(const Network::Events::RelationProgressChanged& push) {
  onRelationProgressChanged.Invoke(push);
}

void RelationsController::OnNewRelationAdded(const Network::Events::NewRelationAdded& push) { onNewRelationAdded.Invoke(push); }

}  // namespace Vorl
