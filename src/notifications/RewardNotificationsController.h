#pragma once
// Receives the relation rewards the server announces ("datingGoals.newReward") and passes each on.

#include "core/reactive/Event.h"
#include "net/records/RelationsEventsRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class RewardNotificationsController {
 public:
  ~RewardNotificationsController();
  void SetupDependencies(Network::BackendConnection* backendConnection);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  void OnNewRewardNotification(const Network::Events::NewRewardNotification& notice) { onNewRewardNotification.Invoke(notice); }
  Utils::Event<Network::Events::NewRewardNotification> onNewRewardNotification;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  bool _listening = false;
};

}  // namespace Vorl
