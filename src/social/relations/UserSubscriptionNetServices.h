#pragma once
// The requests behind following: the own following list, follow and unfollow and the
// truth-or-dare matches (`UserSubscribesNetService`), and any player's followers
// (`UserFollowersNetService`). Each sends one request, logs once when it did not succeed and
// hands the outcome to its caller; none retries.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vorl {

namespace Network {
class BackendConnection;
struct AdditionalFollowerListByIdParameters;
struct AdditionalFollowersListByIdResponse;
struct AdditionalSubscribesListResponse;
struct GetMatchingListResponse;
}  // namespace Network

// The answer of one request: the response record on success, else none and the error text.
template <class TResponse>
using SubscriptionAnswer = std::function<void(std::shared_ptr<TResponse> response, const std::string& error)>;

class UserSubscribesNetService {
 public:
  explicit UserSubscribesNetService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}
  // Follows `userId`, `from` naming the place the follow was pressed; `onDone` gets whether it
  // succeeded and the error text.
  void AddUserSubscription(uint64_t userId, const std::string& from, std::function<void(bool ok, const std::string& error)> onDone);
  void DeleteUserSubscription(uint64_t id, std::function<void(bool ok, const std::string& error)> onDone);
  // One page of the signed-in player's following list from `offset`.
  void RequestUserSubscriptionData(int offset, SubscriptionAnswer<Network::AdditionalSubscribesListResponse> onDone);
  void RequestMatchingList(SubscriptionAnswer<Network::GetMatchingListResponse> onDone);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

class UserFollowersNetService {
 public:
  explicit UserFollowersNetService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}
  // One page of a player's followers; the answer's own `success` is left to the caller.
  void RequestFollowersDataById(const Network::AdditionalFollowerListByIdParameters& parameters,
                                SubscriptionAnswer<Network::AdditionalFollowersListByIdResponse> onDone);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
