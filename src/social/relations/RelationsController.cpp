/*
 * Sends the relation requests to the backend and passes the server's relation pushes on as events.
 * Most requests only fill a record and hand it to RelationsSendRequest, which puts every failure
 * on the caller's state; joining a room has its own routine because its answer reports errors as
 * text. Initialize registers one listener per push and Clear removes the same set, both working
 * from a single macro list. backendConnection must be set before a request is made, or the request
 * fails at once.
 */
#include "social/relations/RelationsController.h"

#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"

namespace Vorl {

using Network::BackendConnection;

namespace {

// One request under a child of the caller's state; an answer without `success` fails it too.
template <class TRequest, class TResponse, class TState>
engine::Routine RelationsSendRequest(BackendConnection* backend, std::shared_ptr<TState> state, TRequest request) {
  // Without a connection the state fails before any child progress is made, so the caller sees an
  // ordinary failure.
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  // The answer lands in the child, while failure is read from the caller's state after the wait.
  auto child = state->template SubProgressWithResult<std::shared_ptr<TResponse>>(1);
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(child, request);
  // Leaves a failure that is already recorded alone, so its reason isn't followed by the less
  // exact one below.
  if (state->isFailed()) co_return;
  // A missing answer and one with success false end alike. The null test has to come first, as the
  // second test reads through the pointer.
  if (!child->result() || !child->result()->success) {
    state->OnFailed("success == false");
    co_return;
  }
}

}  // namespace

// The listeners hold a plain `this`, so they must be removed before the object goes.
RelationsController::~RelationsController() { Clear(); }

// The single list of record and handler pairs, expanded once to add and once to remove. A pair
// entered here is therefore both registered and released; a handler registered elsewhere would be
// missed by Clear.
#define VORL_RELATIONS_LISTENERS(X)                                            \
  X(Network::Events::RelationsCounterChanged, OnRelationsCounterChanged)       \
  X(Network::Events::RelationProgressChanged, OnRelationProgressChanged)       \
  X(Network::Events::NewRelationAdded, OnNewRelationAdded)                     \
  X(Network::Events::RelationNewLevelPopup, OnRelationsNewLevelPopup)          \
  X(Network::Events::RelationsSummaryProgress, OnRelationsSummaryProgress)     \
  X(Network::Events::ActivateImageUpload, OnActivateImageUpload)                       \
  X(Network::Events::UserNewMutualVorl, OnRoomMutualVorl)                              \
  X(Network::Events::RelationsUpdatedPopup, OnRelationsUpdated)                \
  X(Network::Events::RelationsUpdateAttentionPoints, OnUpdateAttentionPoints)  \
  X(Network::Events::RelationsUnlockedByServer, OnRelationsUnlocked)           \
  X(Network::Events::RelationsWarning, OnRelationsWarning)

// Clearing first is what keeps a repeated call from doubling the listeners: after two calls
// initializeCount is 2, but each handler is registered once.
void RelationsController::Initialize() {
  Clear();
#define VORL_RELATIONS_ADD(Record, Handler) \
  BackendConnection::AddEventsListener<Record>({this, &RelationsController::Handler});
  VORL_RELATIONS_LISTENERS(VORL_RELATIONS_ADD)
#undef VORL_RELATIONS_ADD
  _listening = true;
  // Counts every call and isn't reset by Clear, unlike `initialized`.
  ++initializeCount;
  initialized = true;
}

// May be called at any time, also twice or before Initialize: listeners are removed only while
// _listening is set, and otherwise just the flags are written.
void RelationsController::Clear() {
  if (_listening) {
// The object and method given here must be the same as those in Initialize, since they identify
// the listener to remove.
#define VORL_RELATIONS_REMOVE(Record, Handler) \
  BackendConnection::RemoveListener<Record>({this, &RelationsController::Handler});
    VORL_RELATIONS_LISTENERS(VORL_RELATIONS_REMOVE)
#undef VORL_RELATIONS_REMOVE
  }
  _listening = false;
  initialized = false;
}

#undef VORL_RELATIONS_LISTENERS

// Not a coroutine itself: it fills a local request and returns the helper's routine. That works
// because the helper takes state and request by value and so keeps them in its own frame; taken by
// reference, the local request would be gone when the routine resumed. The other short request
// methods rely on the same thing.
engine::Routine RelationsController::GetAdvancedRelations(
    Network::ResponseStatePtr<Network::GetAdvancedRelationsResponse> state, SortType sortType, int offset) {
  Network::GetAdvancedRelationsRequest request;
  request.offset = offset;
  request.order = sortType;
  return RelationsSendRequest<Network::GetAdvancedRelationsRequest, Network::GetAdvancedRelationsResponse>(
      backendConnection, std::move(state), request);
}

// The connection pointer is read when the method is called, so a routine already made keeps that
// one even if backendConnection is set anew.
engine::Routine RelationsController::GetReward(Network::ResponseStatePtr<Network::GetRelationRewardResponse> state,
                                               uint64_t userId) {
  Network::GetRelationRewardRequest request;
  request.userId = userId;
  return RelationsSendRequest<Network::GetRelationRewardRequest, Network::GetRelationRewardResponse>(
      backendConnection, std::move(state), request);
}

// The state type carries no response, so the caller learns only whether the report succeeded. The
// id list is moved into the request, and an empty one is sent like any other.
engine::Routine RelationsController::SendViewedRelations(Merovint::Utils::ProgressStatePtr state, std::vector<uint64_t> userIds) {
  Network::RelationsViewedRequest request;
  request.userIds = std::move(userIds);
  return RelationsSendRequest<Network::RelationsViewedRequest, Network::RelationsViewedResponse>(backendConnection,
                                                                                                 std::move(state), request);
}

// The user id travels as relUserId here, not as userId as in the reward and settings requests.
engine::Routine RelationsController::SendInvite(Merovint::Utils::ProgressStatePtr state, uint64_t userId) {
  Network::SendInviteRequest request;
  request.relUserId = userId;
  return RelationsSendRequest<Network::SendInviteRequest, Network::SendInviteResponse>(backendConnection, std::move(state),
                                                                                       request);
}

// Doesn't use RelationsSendRequest, because this answer is judged by its error text and may also
// say that the player was queued. `from` and `onQueued` are taken by value so that they live in
// the coroutine frame across the wait.
engine::Routine RelationsController::JoinToUsersRoom(Network::ResponseStatePtr<Network::JoinFriendResponse> state,
                                                     uint64_t userId, std::string from, std::function<void()> onQueued) {
  if (!backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::JoinFriendRequest request;
  request.friendId = userId;
  request.fromPlace = std::move(from);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::JoinFriendResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::JoinFriendRequest, Network::JoinFriendResponse>(child, request);
  // A failed request ends here, before its result is read; past this point no member of the
  // controller is used.
  if (state->isFailed()) co_return;
  const std::shared_ptr<Network::JoinFriendResponse> answer = child->result();
  if (!answer) {
    state->OnFailed("no answer");
    co_return;
  }
  // An empty error text means acceptance; any other text becomes the state's failure reason
  // unchanged, so the caller can tell one refusal from another.
  if (!answer->error.empty()) {
    state->OnFailed(answer->error);
    co_return;
  }
  // Being queued isn't a failure: the callback runs before the routine ends, so a caller waiting
  // on it continues only afterwards. An empty callback is skipped.
  if (answer->queue && onQueued) onQueued();
}

engine::Routine RelationsController::GetRelationSettings(Network::ResponseStatePtr<Network::RelationsSettingsResponse> state,
                                                         uint64_t userId) {
  Network::RelationsSettingsRequest request;
  request.userId = userId;
  return RelationsSendRequest<Network::RelationsSettingsRequest, Network::RelationsSettingsResponse>(
      backendConnection, std::move(state), request);
}

// Sends the choice and nothing more: the controller keeps no copy of the settings, so the caller
// updates its own after success.
engine::Routine RelationsController::SetRelationSetting(Merovint::Utils::ProgressStatePtr state, uint64_t userId,
                                                        Network::RelationSettingType type, int settingId) {
  Network::SetRelationSettingRequest request;
  request.userId = userId;
  request.type = type;
  request.settingId = settingId;
  return RelationsSendRequest<Network::SetRelationSettingRequest, Network::SetRelationSettingResponse>(
      backendConnection, std::move(state), request);
}

// This handler and those below pass the push on as it came and store nothing, so a subscriber that
// joins late doesn't get earlier pushes from here.
void RelationsController::OnRelationsCounterChanged(const Network::Events::RelationsCounterChanged& push) {
  onRelationsCounterChanged.Invoke(push);
}
void RelationsController::OnRelationProgressChanged(const Network::Events::RelationProgressChanged& push) {
  onRelationProgressChanged.Invoke(push);
}
void RelationsController::OnNewRelationAdded(const Network::Events::NewRelationAdded& push) { onNewRelationAdded.Invoke(push); }
void RelationsController::OnRelationsNewLevelPopup(const Network::Events::RelationNewLevelPopup& push) {
  onRelationsNewLevelPopup.Invoke(push);
}
void RelationsController::OnRelationsSummaryProgress(const Network::Events::RelationsSummaryProgress& push) {
  onRelationsSummaryProgress.Invoke(push);
}
void RelationsController::OnActivateImageUpload(const Network::Events::ActivateImageUpload& push) { onActivateImageUpload.Invoke(push); }
// The record is dropped and the event has no argument: subscribers learn that it happened, not for
// whom.
void RelationsController::OnRoomMutualVorl(const Network::Events::UserNewMutualVorl&) { onRoomMutualVorlReceived.Invoke(); }
void RelationsController::OnRelationsUpdated(const Network::Events::RelationsUpdatedPopup& push) { onRelationsUpdated.Invoke(push); }
void RelationsController::OnUpdateAttentionPoints(const Network::Events::RelationsUpdateAttentionPoints& push) {
  onUpdateAttentionPoints.Invoke(push);
}
// Also raised without data, so the push serves purely as a signal.
void RelationsController::OnRelationsUnlocked(const Network::Events::RelationsUnlockedByServer&) {
  onRelationsUnlockedByServer.Invoke();
}
void RelationsController::OnRelationsWarning(const Network::Events::RelationsWarning& push) { onRelationsWarning.Invoke(push); }

}  // namespace Vorl
