#include "social/relations/UserSubscriptionsController.h"

#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "core/utils/log/Logg.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/FollowersOffersRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"

namespace Vorl {

UserSubscriptionsController::~UserSubscriptionsController() {
  if (_listening)
    Network::BackendConnection::RemoveListener<Network::Events::UserSubscriptionInfoUpdated>(
        {this, &UserSubscriptionsController::OnUserSubscriptionInfoUpdated});
}

void UserSubscriptionsController::SetupDependencies(Network::BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  if (_listening) return;
  Network::BackendConnection::AddEventsListener<Network::Events::UserSubscriptionInfoUpdated>(
      {this, &UserSubscriptionsController::OnUserSubscriptionInfoUpdated});
  _listening = true;
}

std::shared_ptr<UserSubscriptionInfo> UserSubscriptionsController::subscriptionInfo() {
  if (_subscriptionInfo) return _subscriptionInfo;
  if (PlayerStats* player = engine::Scene::FindFirstOfType<PlayerStats>(true)) _subscriptionInfo = player->profile().userSubscriptionInfo;
  return _subscriptionInfo;
}

void UserSubscriptionsController::OnUserSubscriptionInfoUpdated(const Network::Events::UserSubscriptionInfoUpdated& push) {
  // A push without the record leaves the counts as they were.
  if (push.userSubscriptionInfo) _subscriptionInfo = push.userSubscriptionInfo;
}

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
        Logg::LogError("Failed to add subscription! Error: " + error);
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
        Logg::LogError("Failed to delete subscription! Error: " + error);
        if (onFailed) onFailed(error);
      });
}

int UserSubscriptionsController::pageSize() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto followers = config ? config->followersConfig() : nullptr;
  return followers && followers->subscriptionDataPackSize > 0 ? followers->subscriptionDataPackSize : 1;
}

namespace {
std::vector<std::shared_ptr<Profile>> SubscriptionProfilesOf(const std::vector<Profile>& profiles) {
  std::vector<std::shared_ptr<Profile>> shared;
  shared.reserve(profiles.size());
  for (const Profile& p : profiles) shared.push_back(std::make_shared<Profile>(p));
  return shared;
}
}  // namespace

void UserSubscriptionsController::RequestAdditionalSubscribes(int offset, PageAnswer onAnswer) {
  auto failed = [onAnswer](const std::string& error) {
    Logg::LogError("Failed to get subscription data! Error: " + error);
    if (onAnswer) onAnswer(std::nullopt);
  };
  if (!_backendConnection) return failed("no backend connection");
  Network::AdditionalSubscribesListRequest request;
  request.offset = offset;
  _backendConnection->SendServerRequestAsync<Network::AdditionalSubscribesListRequest, Network::AdditionalSubscribesListResponse>(
      request,
      [onAnswer, failed](const std::shared_ptr<Network::AdditionalSubscribesListResponse>& answer) {
        if (!answer) return failed("no answer");
        if (onAnswer) onAnswer(SubscriptionProfilesOf(answer->following));
      },
      failed);
}

void UserSubscriptionsController::RequestAdditionalFollowersById(uint64_t userId, int offset, PageAnswer onAnswer) {
  auto failed = [onAnswer](const std::string& error) {
    Logg::LogError("Get followers request failed! Error: " + error);
    if (onAnswer) onAnswer(std::nullopt);
  };
  if (!_backendConnection) return failed("no backend connection");
  Network::AdditionalFollowersListByIdRequest request;
  request.userId = userId;
  request.offset = offset;
  _backendConnection->SendServerRequestAsync<Network::AdditionalFollowersListByIdRequest, Network::AdditionalFollowersListByIdResponse>(
      request,
      [onAnswer, failed](const std::shared_ptr<Network::AdditionalFollowersListByIdResponse>& answer) {
        // This answer carries a success flag of its own that the connection does not read.
        if (!answer || !answer->success) return failed(answer ? "success false" : "no answer");
        if (onAnswer) onAnswer(SubscriptionProfilesOf(answer->followers));
      },
      failed);
}

void UserSubscriptionsController::RequestMatchingList(MatchesAnswer onAnswer) {
  auto failed = [onAnswer](const std::string& error) {
    Logg::LogError("Failed to get matching list data! Error: " + error);
    if (onAnswer) onAnswer(nullptr, error);
  };
  if (!_backendConnection) return failed("no backend connection");
  _backendConnection->SendServerRequestAsync<Network::GetMatchingListRequest, Network::GetMatchingListResponse>(
      Network::GetMatchingListRequest{},
      [onAnswer, failed](const std::shared_ptr<Network::GetMatchingListResponse>& answer) {
        if (!answer) return failed("no answer");
        if (onAnswer) onAnswer(answer, "");
      },
      failed);
}

}  // namespace Vorl
