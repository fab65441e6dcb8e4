#pragma once
// Following players: whether the followers feature is on, its page size, the follow and unfollow
// requests and the pages of the following and followers lists.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorl {

namespace Network {
class BackendConnection;
struct GetMatchingListResponse;
namespace Events {
struct UserSubscriptionInfoUpdated;
}
}  // namespace Network
class Profile;
class UserFollowersNetService;
class UserSubscribesNetService;
struct UserSubscriptionInfo;

class UserSubscriptionsController {
 public:
  UserSubscriptionsController();
  ~UserSubscriptionsController();
  // Keeps the connection with the two net services over it and hears "followers.subscriptionInfo"
  // (once, however often it is called).
  void SetupDependencies(Network::BackendConnection* backendConnection);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // The "followers" module is on and carries its configuration.
  bool enabled() const;
  // Sends "api/followers/add_follow"; `onCompleted` on success, `onFailed` with the error text.
  void AddUserSubscription(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed,
                           const std::string& place);
  void DeleteUserSubscription(uint64_t userId, std::function<void()> onCompleted,
                              std::function<void(const std::string&)> onFailed);

  // The signed-in player's counts: the server's latest push, else the own profile's record (kept
  // from then on); none while neither has one.
  std::shared_ptr<UserSubscriptionInfo> subscriptionInfo();
  void OnUserSubscriptionInfoUpdated(const Network::Events::UserSubscriptionInfoUpdated& push);
  // The counts belong to the account: the next one starts from its own profile.
  void ClearForLogout() { _subscriptionInfo.reset(); }

  // The page size of both lists ("subscriptionDataPackSize"); at least 1.
  int pageSize() const;
  // One page of the own following list from `offset`: the profiles, or none when the request
  // failed (logged once with its error text).
  using PageAnswer = std::function<void(std::optional<std::vector<std::shared_ptr<Profile>>>)>;
  void RequestAdditionalSubscribes(int offset, PageAnswer onAnswer);
  // One page of `userId`'s followers from `offset`; an answer whose own `success` is false is a failure.
  void RequestAdditionalFollowersById(uint64_t userId, int offset, PageAnswer onAnswer);
  // The truth-or-dare matches list with its counters: the answer, or none when the request failed
  // (logged with its error text).
  using MatchesAnswer = std::function<void(std::shared_ptr<Network::GetMatchingListResponse>, const std::string& error)>;
  void RequestMatchingList(MatchesAnswer onAnswer);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<UserSubscribesNetService> _subscribesNetService;
  std::unique_ptr<UserFollowersNetService> _followersNetService;
  std::shared_ptr<UserSubscriptionInfo> _subscriptionInfo;
  bool _listening = false;
};

}  // namespace Vorl
