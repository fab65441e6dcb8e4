#pragma once
// The league onboarding's push: the server starts the onboarding with "league.onboardingStart",
// which this controller turns into its event.
#include "core/reactive/Event.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct LeagueOnboardingStart;
}
}  // namespace Network

class LeagueOnboardingController {
 public:
  ~LeagueOnboardingController();
  // Listens to the push once, however often it is called.
  void SetupDependencies(Network::BackendConnection* backendConnection);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  Utils::Event<> onLeagueOnboardingStart;

 private:
  void OnLeagueOnboardingStart(const Network::Events::LeagueOnboardingStart& push);
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
