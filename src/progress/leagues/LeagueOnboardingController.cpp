/*
 * Passes the server's start push on as an event without a payload. Listening goes through static
 * calls of BackendConnection, so the stored pointer is not needed for it.
 */
#include "progress/leagues/LeagueOnboardingController.h"

#include "net/backend/BackendConnection.h"
#include "net/records/ModulesInventoryEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::LeagueOnboardingStart;

LeagueOnboardingController::~LeagueOnboardingController() {
  // The push's listeners outlive any one app: this one must not call a controller that is gone.
  BackendConnection::RemoveListener<LeagueOnboardingStart>({this, &LeagueOnboardingController::OnLeagueOnboardingStart});
}

void LeagueOnboardingController::SetupDependencies(BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  // The pair of object and method is removed before it is added, or a second call would make one
  // push invoke the event twice.
  BackendConnection::RemoveListener<LeagueOnboardingStart>({this, &LeagueOnboardingController::OnLeagueOnboardingStart});
  BackendConnection::AddEventsListener<LeagueOnboardingStart>({this, &LeagueOnboardingController::OnLeagueOnboardingStart});
}

void LeagueOnboardingController::OnLeagueOnboardingStart(const LeagueOnboardingStart& push) {
  (void)push;
  onLeagueOnboardingStart.Invoke();
}

}  // namespace Vorl
