/*
 * Sends the follow, unfollow, following list, matching and followers requests over the backend
 * connection. The public methods fill a request record and hand it to SendSubscriptionRequest,
 * which logs failures and reports through one callback. An empty error text means success
 * throughout. Follow and unfollow have no use for the response record, so SubscriptionOutcome
 * reduces their answer to a flag and the error text. The callbacks capture no service object, so
 * an answer doesn't depend on the service still existing.
 */
#include "social/relations/UserSubscriptionNetServices.h"

#include "core/utils/log/Logg.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"

namespace Vorl {
namespace {

// Sends one request; a failure, or success without a response record where one is needed, is
// logged once with `failureText` and the error text.
template <class TRequest, class TResponse>
void SendSubscriptionRequest(Network::BackendConnection* connection, TRequest request, const char* failureText, bool needsResponse,
                             SubscriptionAnswer<TResponse> onDone) {
  // Shared by the three ways to fail: no connection, a missing record and an error from the
  // connection. It captures failureText as a bare pointer that is read when the answer comes, so
  // callers must pass text that lives that long, such as the string literals used below.
  auto failed = [failureText, onDone](const std::string& error) {
    Logg::LogError(failureText + error);
    if (onDone) onDone(nullptr, error);
  };
  // Here the callback runs before the calling method returns, so callers can't count on it coming
  // later.
  if (!connection) return failed("no backend connection");
  connection->template SendServerRequestAsync<TRequest, TResponse>(
      std::move(request),
      [failed, needsResponse, onDone](const std::shared_ptr<TResponse>& response) {
        // With needsResponse true, a null record becomes the error "no answer", so list callers
        // get a record whenever the error is empty. With false, the same null record passes as a
        // success.
        if (needsResponse && !response) return failed("no answer");
        if (onDone) onDone(response, "");
      },
      failed);
}

// The flag is derived from the error text alone: "" gives ok = true, "no backend connection" gives
// ok = false.
template <class TResponse>
SubscriptionAnswer<TResponse> SubscriptionOutcome(std::function<void(bool ok, const std::string& error)> onDone) {
  return [onDone](const std::shared_ptr<TResponse>&, const std::string& error) {
    if (onDone) onDone(error.empty(), error);
  };
}

}  // namespace

void UserSubscribesNetService::AddUserSubscription(uint64_t userId, const std::string& from,
                                                   std::function<void(bool ok, const std::string& error)> onDone) {
  Network::SubscribeOnUserRequest request;
  request.userId = userId;
  request.place = from;
  // The connection fails an answer whose common success flag is false.
  SendSubscriptionRequest<Network::SubscribeOnUserRequest, Network::SubscribeOnUserResponse>(
      _backendConnection, std::move(request), "Failed to add subscription! Error: ", false,
      SubscriptionOutcome<Network::SubscribeOnUserResponse>(std::move(onDone)));
}

void UserSubscribesNetService::DeleteUserSubscription(uint64_t id, std::function<void(bool ok, const std::string& error)> onDone) {
  Network::SubscriptionDeleteRequest request;
  // The id is that of the followed user, not of a subscription record.
  request.userId = id;
  SendSubscriptionRequest<Network::SubscriptionDeleteRequest, Network::SubscriptionDeleteResponse>(
      _backendConnection, std::move(request), "Failed to delete subscription! Error: ", false,
      SubscriptionOutcome<Network::SubscriptionDeleteResponse>(std::move(onDone)));
}

void UserSubscribesNetService::RequestUserSubscriptionData(int offset, SubscriptionAnswer<Network::AdditionalSubscribesListResponse> onDone) {
  Network::AdditionalSubscribesListRequest request;
  // The offset is sent as given, with no range check here; moving from page to page is up to the
  // caller.
  request.offset = offset;
  SendSubscriptionRequest<Network::AdditionalSubscribesListRequest, Network::AdditionalSubscribesListResponse>(
      _backendConnection, std::move(request), "Failed to get subscription data! Error: ", true, std::move(onDone));
}

void UserSubscribesNetService::RequestMatchingList(SubscriptionAnswer<Network::GetMatchingListResponse> onDone) {
  SendSubscriptionRequest<Network::GetMatchingListRequest, Network::GetMatchingListResponse>(
      _backendConnection, Network::GetMatchingListRequest{}, "Failed to get matching list data! Error: ", true, std::move(onDone));
}

// The user id and offset are copied into the request before it is sent, so the parameters needn't
// outlive this call.
void UserFollowersNetService::RequestFollowersDataById(const Network::AdditionalFollowerListByIdParameters& parameters,
                                                       SubscriptionAnswer<Network::AdditionalFollowersListByIdResponse> onDone) {
  Network::AdditionalFollowersListByIdRequest request;
  request.userId = parameters.userId;
  request.offset = parameters.offset;
  SendSubscriptionRequest<Network::AdditionalFollowersListByIdRequest, Network::AdditionalFollowersListByIdResponse>(
      _backendConnection, std::move(request), "Get followers request failed! Error: ", true, std::move(onDone));
}

}  // namespace Vorl
