/*
 * Turns each clan call into one server request and brings the outcome back on the caller's
 * progress state. The request methods fill a record and send it through ClansControllerSend, some
 * of them by way of SendWithError or SendWithCode, which also read the error fields of the answer;
 * SearchClans talks to the connection itself because its answer is a bare list. Pushes run the
 * other way: the connection calls the On... handlers, which raise the controller's events.
 * SetupDependencies must come first, since it supplies the connection and registers the handlers.
 */
#include "progress/leagues/ClansController.h"

#include "net/records/Profile.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/ClansDatingEventsRecords.h"

namespace Vorl {

using namespace Network;
using Events::ClanChatNewMessageReceived;
using Events::ClanInviteStateUpdate;
using Events::ClanJoinReceived;
using Events::ClanKickReceived;
using Events::ClanLeaveReceived;

namespace {
// Sends the request under a sub-progress of weight 1 and hands back its answer (none when the
// request failed: its failure is already on `state`).
template <class TRequest, class TResponse>
engine::Routine ClansControllerSend(BackendConnection* backend, const ClansController::State& state, TRequest request,
                     std::shared_ptr<TResponse>* answer) {
  // The child carries the typed answer, so a caller whose own state has no result can still use
  // this helper.
  auto child = state->SubProgressWithResult<std::shared_ptr<TResponse>>(1);
  // A missing connection fails the child, so callers see it exactly as they see a failed request:
  // through state->isFailed().
  if (!backend) {
    child->OnFailed("Backend connection closed");
    co_return;
  }
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(child, std::move(request));
  // `answer` points at a local of the awaiting routine, which stays in place while that routine is
  // suspended here. After a failure it is left null; after a success it can still be null, so
  // callers test both.
  if (child->isSuccess()) *answer = child->result();
}

// The check of the answers that carry only an error text.
template <class TRequest, class TResponse>
engine::Routine SendWithError(BackendConnection* backend, ClansController::State state, TRequest request,
                              const std::string& errorPrefix = "") {
  // errorPrefix is a reference inside a routine. It holds because callers co_await in the same
  // expression that creates the string; keeping the routine to await it later would leave the
  // reference dangling.
  std::shared_ptr<TResponse> answer;
  co_await ClansControllerSend<TRequest, TResponse>(backend, state, std::move(request), &answer);
  // The request's own failure is already on the state; going on would report "empty result" over
  // the real reason.
  if (state->isFailed()) co_return;
  // With the prefix "error: " a missing answer gives "error: empty result" and the server text
  // "full" gives "error: full". An answer with an empty error text leaves the state unfailed, and
  // that counts as success.
  if (!answer) state->OnFailed(errorPrefix.empty() ? "empty result" : errorPrefix + "empty result");
  else if (!answer->error.empty()) state->OnFailed(errorPrefix + answer->error);
}

// Join and accept: an answer's error code of 1 or more travels with the failure.
template <class TRequest, class TResponse>
engine::Routine SendWithCode(BackendConnection* backend, ClansController::State state, TRequest request,
                             const std::string& emptyText) {
  std::shared_ptr<TResponse> answer;
  co_await ClansControllerSend<TRequest, TResponse>(backend, state, std::move(request), &answer);
  if (state->isFailed()) co_return;
  // Text or code alone is enough to fail: an empty text with code 3 fails with code 3, and a text
  // with code 0 fails as well. Only an empty text with a code below 1 passes. A missing answer has
  // no code to report, only emptyText.
  if (!answer) state->OnFailed(emptyText);
  else if (!answer->error.empty() || answer->errorCode > 0) state->OnFailed(answer->error, answer->errorCode);
}
}  // namespace

ClansController::ClansController() = default;
// The listener tables hold this object's bare address; a push after destruction would otherwise be
// delivered to freed memory.
ClansController::~ClansController() { RemoveListeners(); }

void ClansController::SetupDependencies(BackendConnection* backendConnection) {
  // Not owned. The listener tables are static, so pushes are heard even when the pointer given
  // here is null.
  _backendConnection = backendConnection;
  // The listener tables outlive this controller: set up again, it must not listen twice.
  RemoveListeners();
  // Listeners are registered as a pair of object and method. Each line here needs its twin in
  // RemoveListeners, or that push would still reach the controller after its destruction.
  BackendConnection::AddEventsListener<ClanJoinReceived>({this, &ClansController::OnJoin});
  BackendConnection::AddEventsListener<ClanLeaveReceived>({this, &ClansController::OnLeave});
  BackendConnection::AddEventsListener<ClanKickReceived>({this, &ClansController::OnKick});
  BackendConnection::AddEventsListener<ClanChatNewMessageReceived>({this, &ClansController::OnChat});
  BackendConnection::AddEventsListener<ClanInviteStateUpdate>({this, &ClansController::OnInvite});
}

// Also runs before anything was added, on the first SetupDependencies, so removing an unknown
// listener has to be harmless.
void ClansController::RemoveListeners() {
  BackendConnection::RemoveListener<ClanJoinReceived>({this, &ClansController::OnJoin});
  BackendConnection::RemoveListener<ClanLeaveReceived>({this, &ClansController::OnLeave});
  BackendConnection::RemoveListener<ClanKickReceived>({this, &ClansController::OnKick});
  BackendConnection::RemoveListener<ClanChatNewMessageReceived>({this, &ClansController::OnChat});
  BackendConnection::RemoveListener<ClanInviteStateUpdate>({this, &ClansController::OnInvite});
}

void ClansController::OnJoin(const ClanJoinReceived& e) { onUserJoinReceived.Invoke(e.user); }
// Leaving and being expelled end in the same event; the flag tells them apart, false here and true
// in OnKick.
void ClansController::OnLeave(const ClanLeaveReceived& e) { onClanUserExitReceived.Invoke(e.user, false); }
void ClansController::OnKick(const ClanKickReceived& e) { onClanUserExitReceived.Invoke(e.user, true); }
void ClansController::OnChat(const ClanChatNewMessageReceived& e) { onClanChatNewMessageReceived.Invoke(e); }
void ClansController::OnInvite(const ClanInviteStateUpdate& e) { onClanInviteUpdated.Invoke(e.clanId, e.state); }

engine::Routine ClansController::GetClanInfo(ResultState<std::shared_ptr<ClanData>> state, int32_t clanId) {
  GetClanRequest request;
  request.id = clanId;
  std::shared_ptr<ClanData> answer;
  co_await ClansControllerSend<GetClanRequest, ClanData>(_backendConnection, state, request, &answer);
  // The answer is passed on as it is: a null pointer reaches ClansService::GetClanInfo, which
  // reports it as "Empty result".
  state->SetResult(answer);
}

engine::Routine ClansController::SearchClans(ResultState<std::shared_ptr<std::vector<ShortClanData>>> state,
                                             std::string searchString, Sorting sorting, bool direction) {
  SearchClanRequest request;
  request.name = std::move(searchString);
  // The wire wants the sorting as text, so the enum is translated before sending; the direction
  // travels as a plain bool.
  request.sort = SearchClanRequest::SortText(sorting);
  request.direction = direction;
  if (!_backendConnection) co_return;
  // The answer is a bare list: read here and kept on the caller's own state.
  auto child = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<ShortClanDataList>>>();
  co_await _backendConnection->SendServerRequestAsync<SearchClanRequest, ShortClanDataList>(child, request);
  // This child is not a sub-progress of `state`, so nothing carries its failure over by itself;
  // text and code are copied by hand.
  if (child->isFailed()) {
    state->OnFailed(child->error(), child->errorCode());
    co_return;
  }
  // A success without a list becomes an empty vector, so the receiver of a result gets a real list
  // and needs no null check.
  state->SetResult(std::make_shared<std::vector<ShortClanData>>(child->result() ? ReadItems(*child->result())
                                                                                : std::vector<ShortClanData>{}));
}

engine::Routine ClansController::CheckClanName(State state, std::string name) {
  CheckClanNameRequest request;
  request.name = std::move(name);
  std::shared_ptr<CheckClanNameResponse> answer;
  co_await ClansControllerSend<CheckClanNameRequest, CheckClanNameResponse>(_backendConnection, state, request, &answer);
  // Three outcomes stay apart: a failed request keeps its own error, a missing answer gives "empty
  // result", and a name that is not free gives "duplicate_clan_name_error".
  if (state->isFailed()) co_return;
  // A name the server does not call free fails the check, so no create goes out with it.
  if (!answer) state->OnFailed("empty result");
  else if (!answer->result) state->OnFailed("duplicate_clan_name_error");
}

engine::Routine ClansController::AcceptInvite(State state, uint64_t senderId, uint32_t inviteId, int32_t clanId) {
  AcceptClanInviteRequest request;
  request.senderId = senderId;
  request.inviteId = inviteId;
  request.clanId = clanId;
  // Sent with the code kept, because ClansService recognises a full clan by the number and not by
  // the text.
  co_await SendWithCode<AcceptClanInviteRequest, AcceptClanInviteResponse>(_backendConnection, state, request,
                                                                           "error: empty result");
}

engine::Routine ClansController::RejectInvite(State state, uint64_t senderId, uint32_t messageId, int32_t clanId) {
  RejectClanInviteRequest request;
  request.senderId = senderId;
  // The caller's messageId goes out as inviteId: it is the same field that AcceptInvite fills from
  // its inviteId.
  request.inviteId = messageId;
  request.clanId = clanId;
  co_await SendWithError<RejectClanInviteRequest, RejectClanInviteResponse>(_backendConnection, state, request, "error: ");
}

engine::Routine ClansController::InviteToClan(State state, uint64_t userId) {
  InviteToClanRequest request;
  request.receiverId = userId;
  co_await SendWithError<InviteToClanRequest, InviteClanUserResponse>(_backendConnection, state, request);
}

engine::Routine ClansController::GetFriendsForInvite(ResultState<std::shared_ptr<GetFriendsForInviteResponse>> state) {
  std::shared_ptr<GetFriendsForInviteResponse> answer;
  co_await ClansControllerSend<GetFriendsForInviteRequest, GetFriendsForInviteResponse>(_backendConnection, state,
                                                                         GetFriendsForInviteRequest(), &answer);
  // After this a result is set only for an answer that says success, so a false flag reaches the
  // caller as a failure and never as an empty friend list.
  if (state->isFailed()) co_return;
  if (!answer || !answer->success) state->OnFailed("success == false");
  else state->SetResult(answer);
}

engine::Routine ClansController::Join(State state, int32_t clanId) {
  JoinClanRequest request;
  request.id = clanId;
  // The code must survive here too: JoinClan in the service opens the no-vacancy dialog on it.
  co_await SendWithCode<JoinClanRequest, JoinClanResponse>(_backendConnection, state, request, "empty result");
}

engine::Routine ClansController::Leave(State state) {
  // Nothing is filled in: the request names neither a user nor a clan.
  co_await SendWithError<LeaveClanRequest, LeaveClanResponse>(_backendConnection, state, LeaveClanRequest());
}

engine::Routine ClansController::ChangeOwner(State state, uint64_t userId) {
  ChangeClanOwnerRequest request;
  request.userId = userId;
  co_await SendWithError<ChangeClanOwnerRequest, ChangeClanOwnerResponse>(_backendConnection, state, request);
}

engine::Routine ClansController::RemoveUser(State state, uint64_t userId) {
  RemoveClanUserRequest request;
  request.userId = userId;
  co_await SendWithError<RemoveClanUserRequest, RemoveClanUserResponse>(_backendConnection, state, request);
}

engine::Routine ClansController::CreateClan(ResultState<std::shared_ptr<CreateClanResponse>> state, bool isClosed,
                                            std::string name, std::string description, int32_t icon) {
  CreateClanRequest request;
  request.isClosed = isClosed;
  request.name = std::move(name);
  request.description = std::move(description);
  request.icon = icon;
  std::shared_ptr<CreateClanResponse> answer;
  co_await ClansControllerSend<CreateClanRequest, CreateClanResponse>(_backendConnection, state, request, &answer);
  // The whole answer is handed on, its error text included. A clan the server refused therefore
  // arrives as a result, and ClansService::CheckAndCreateClan reads the error field itself.
  state->SetResult(answer);
}

// There is no name among the parameters: an update changes only the closed flag, the description
// and the icon.
engine::Routine ClansController::UpdateClan(State state, bool isClosed, std::string description, int32_t icon) {
  UpdateClanRequest request;
  request.isClosed = isClosed;
  request.description = std::move(description);
  request.icon = icon;
  co_await SendWithError<UpdateClanRequest, UpdateClanResponse>(_backendConnection, state, request);
}

engine::Routine ClansController::GetClanChat(ResultState<std::shared_ptr<std::vector<MessageBody>>> state) {
  std::shared_ptr<MessageBodyList> answer;
  co_await ClansControllerSend<GetClanChatRequest, MessageBodyList>(_backendConnection, state, GetClanChatRequest(), &answer);
  if (answer) state->SetResult(std::make_shared<std::vector<MessageBody>>(ReadItems(*answer)));
}

engine::Routine ClansController::SendMessageToChat(State state, MessageBody message) {
  SendMessageToClanChatRequest request;
  // Only the text travels; the user, time and language in the given message stay on this side.
  request.message = message.text;
  co_await SendWithError<SendMessageToClanChatRequest, SendMessageToClanChatResponse>(_backendConnection, state, request);
}

}  // namespace Vorl
