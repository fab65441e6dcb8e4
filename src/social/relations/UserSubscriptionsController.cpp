/*
 * Answers who the player follows and who follows them by passing requests to two net services and
 * turning their answers into shared profiles or an empty optional. SetupDependencies must come
 * first: it rebuilds both services over the real connection and starts listening for pushed
 * counts. The counts are held in one cached record, filled by a push or, failing that, from the
 * own profile. Feature state and page size are read from the game config on each call, so nothing
 * about them is stored here.
 */
#include "social/relations/UserSubscriptionsController.h"

#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "core/utils/log/Logg.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/FollowersOffersRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"
#include "social/relations/UserSubscriptionNetServices.h"

namespace Vorl {

// Until the wiring hands over the connection, the services fail every request as unconnected.
UserSubscriptionsController::UserSubscriptionsController()
    : _subscribesNetService(std::make_unique<UserSubscribesNetService>(nullptr)),
      _followersNetService(std::make_unique<UserFollowersNetService>(nullptr)) {}

// The listener holds a bare `this` and is registered through static functions of the connection
// class, so it has to be removed before the object goes. The same object and method pair
// identifies it.
UserSubscriptionsController::~UserSubscriptionsController() {
  if (_listening)
    Network::BackendConnection::RemoveListener<Network::Events::UserSubscriptionInfoUpdated>(
        {this, &UserSubscriptionsController::OnUserSubscriptionInfoUpdated});
}

// May be called again with another connection: both services are replaced each time.
void UserSubscriptionsController::SetupDependencies(Network::BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  _subscribesNetService = std::make_unique<UserSubscribesNetService>(backendConnection);
  _followersNetService = std::make_unique<UserFollowersNetService>(backendConnection);
  // The listener does not depend on the connection passed in, so a second call must not add it
  // again, or one push would be handled twice.
  if (_listening) return;
  Network::BackendConnection::AddEventsListener<Network::Events::UserSubscriptionInfoUpdated>(
      {this, &UserSubscriptionsController::OnUserSubscriptionInfoUpdated});
  _listening = true;
}

// A missing record is not remembered: while there is neither a push nor a profile record, each
// call looks again. After ClearForLogout the next call therefore reads the profile anew.
std::shared_ptr<UserSubscriptionInfo> UserSubscriptionsController::subscriptionInfo() {
  if (_subscriptionInfo) return _subscriptionInfo;
  if (PlayerStats* player = engine::Scene::FindFirstOfType<PlayerStats>(true)) _subscriptionInfo = player->profile().userSubscriptionInfo;
  return _subscriptionInfo;
}

void UserSubscriptionsController::OnUserSubscriptionInfoUpdated(const Network::Events::UserSubscriptionInfoUpdated& push) {
  // A push without the record leaves the counts as they were.
  if (push.userSubscriptionInfo) _subscriptionInfo = push.userSubscriptionInfo;
}

// Without a config instance the feature counts as off, so callers may ask at any time.
bool UserSubscriptionsController::enabled() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->followersEnabled() && config->followersConfig();
}

void UserSubscriptionsController::AddUserSubscription(uint64_t userId, std::function<void()> onCompleted,
                                                      std::function<void(const std::string&)> onFailed,
                                                      const std::string& place) {
  // Just one of the two callbacks runs for an answer, and either may be left empty. They are
  // copied into the lambda because the answer can come after this call has returned.
  _subscribesNetService->AddUserSubscription(userId, place, [onCompleted, onFailed](bool ok, const std::string& error) {
    if (ok && onCompleted) onCompleted();
    else if (!ok && onFailed) onFailed(error);
  });
}

void UserSubscriptionsController::DeleteUserSubscription(uint64_t userId, std::function<void()> onCompleted,
                                                         std::function<void(const std::string&)> onFailed) {
  _subscribesNetService->DeleteUserSubscription(userId, [onCompleted, onFailed](bool ok, const std::string& error) {
    if (ok && onCompleted) onCompleted();
    else if (!ok && onFailed) onFailed(error);
  });
}

// The floor of 1 matters to the paging: the screen ends a list when a page is shorter than this
// size, and with 0 even an empty page would never be shorter.
int UserSubscriptionsController::pageSize() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto followers = config ? config->followersConfig() : nullptr;
  return followers && followers->subscriptionDataPackSize > 0 ? followers->subscriptionDataPackSize : 1;
}

namespace {
// The answer owns its profiles by value, while rows keep theirs after the answer is gone, so each
// one is copied into a shared object.
std::vector<std::shared_ptr<Profile>> SubscriptionProfilesOf(const std::vector<Profile>& profiles) {
  std::vector<std::shared_ptr<Profile>> shared;
  shared.reserve(profiles.size());
  for (const Profile& p : profiles) shared.push_back(std::make_shared<Profile>(p));
  return shared;
}
}  // namespace

void UserSubscriptionsController::RequestAdditionalSubscribes(int offset, PageAnswer onAnswer) {
  _subscribesNetService->RequestUserSubscriptionData(
      offset, [onAnswer](const std::shared_ptr<Network::AdditionalSubscribesListResponse>& answer, const std::string&) {
        // An empty list and no list differ: an empty page means there is nothing more from this
        // offset, `nullopt` means the request failed and may be tried again.
        if (onAnswer) onAnswer(answer ? std::optional(SubscriptionProfilesOf(answer->following)) : std::nullopt);
      });
}

void UserSubscriptionsController::RequestAdditionalFollowersById(uint64_t userId, int offset, PageAnswer onAnswer) {
  Network::AdditionalFollowerListByIdParameters parameters;
  parameters.userId = userId;
  parameters.offset = offset;
  _followersNetService->RequestFollowersDataById(
      parameters, [onAnswer](const std::shared_ptr<Network::AdditionalFollowersListByIdResponse>& answer, const std::string&) {
        // This answer carries a success flag of its own that the connection does not read.
        const bool ok = answer && answer->success;
        // Only an answer that arrived but reports failure is logged here; a null one just becomes
        // `nullopt` below.
        if (answer && !answer->success) Logg::LogError("Get followers request failed! Error: success false");
        if (onAnswer) onAnswer(ok ? std::optional(SubscriptionProfilesOf(answer->followers)) : std::nullopt);
      });
}

// Unlike the two lists, the answer goes on unconverted and with its error text, since the caller
// needs the counters beside the list.
void UserSubscriptionsController::RequestMatchingList(MatchesAnswer onAnswer) {
  _subscribesNetService->RequestMatchingList(
      [onAnswer](const std::shared_ptr<Network::GetMatchingListResponse>& answer, const std::string& error) {
        if (onAnswer) onAnswer(answer, error);
      });
}

}  // namespace Vorl
