#pragma once
// Following players: whether the followers feature is on, and the follow and unfollow requests.
// Only what the profile screen asks of it so far.

#include <cstdint>
#include <functional>
#include <string>

namespace Vorl {

namespace Network {
class BackendConnection;
}

class UserSubscriptionsController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // The "followers" module is on and carries its configuration.
  bool enabled() const;
  // Sends "api/followers/add_follow"; `onCompleted` on success, `onFailed` with the error text.
  void AddUserSubscription(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed,
                           const std::string& place);
  void DeleteUserSubscription(uint64_t userId, std::function<void()> onCompleted,
                              std::function<void(const std::string&)> onFailed);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
