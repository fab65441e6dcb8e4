#include "social/relations/UserSubscriptionsController.h"

#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/FollowersOffersRecords.h"

namespace Vorl {

bool UserSubscriptionsController::enabled() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->followersEnabled() && config->followersConfig();
}

void UserSubscriptionsController::AddUserSubscription(uint64_t userId, std::function<void()> onCompleted,
                                                      std::function<void(const std::string&)> onFailed,
                                                      const std::string& place) {
  if (!_backendConnection) {
    if (onFailed) onFailed("no backend connection");
    return;
  }
  Network::SubscribeOnUserRequest request;
  request.userId = userId;
  request.place = place;
  _backendConnection->SendServerRequestAsync<Network::SubscribeOnUserRequest, Network::SubscribeOnUserResponse>(
      request, [onCompleted](const std::shared_ptr<Network::SubscribeOnUserResponse>&) {
        if (onCompleted) onCompleted();
      },
      [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

void UserSubscriptionsController::DeleteUserSubscription(uint64_t userId, std::function<void()> onCompleted,
                                                         std::function<void(const std::string&)> onFailed) {
  if (!_backendConnection) {
    if (onFailed) onFailed("no backend connection");
    return;
  }
  Network::SubscriptionDeleteRequest request;
  request.userId = userId;
  _backendConnection->SendServerRequestAsync<Network::SubscriptionDeleteRequest, Network::SubscriptionDeleteResponse>(
      request, [onCompleted](const std::shared_ptr<Network::SubscriptionDeleteResponse>&) {
        if (onCompleted) onCompleted();
      },
      [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

}  // namespace Vorl
