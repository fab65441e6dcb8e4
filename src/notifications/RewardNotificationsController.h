#pragma once
// Receives the relation rewards the server announces ("datingGoals.newReward") and passes each on.

#include <memory>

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
  // Expires with the controller: a subscriber that outlives it must not reach it.
  std::weak_ptr<void> lifeToken() const { return _life; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
