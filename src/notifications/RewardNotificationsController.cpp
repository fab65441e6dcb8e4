/*
 * Subscribes the controller to the backend's new-reward events and unsubscribes it on destruction.
 */
#include "notifications/RewardNotificationsController.h"

#include "net/backend/BackendConnection.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::NewRewardNotification;

RewardNotificationsController::~RewardNotificationsController() {
  if (_listening) BackendConnection::RemoveListener<NewRewardNotification>({this, &RewardNotificationsController::OnNewRewardNotification});
}

void RewardNotificationsController::SetupDependencies(Network::BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  // The listener is registered through static calls, not on this connection, so a repeated setup
  // replaces the pointer without adding a second listener.
  if (_listening) return;
  BackendConnection::AddEventsListener<NewRewardNotification>({this, &RewardNotificationsController::OnNewRewardNotification});
  _listening = true;
}

}  // namespace Vorl
