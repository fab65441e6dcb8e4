/*
 * Sends the two server requests behind locked conversations and passes the server's unlock push on
 * as onDialogUnlocked. CanCreateDialog starts its own coroutine and answers through callbacks,
 * while JoinToUsersRoom is awaited by its caller and reports through the state it is given.
 * SetupDependencies has to come first, since both requests fail their state when there is no
 * connection.
 */
#include "social/messages/DialogLockedController.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/backend/BackendConnection.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::CanCreateDialogResponse;

DialogLockedController::DialogLockedController() = default;

DialogLockedController::~DialogLockedController() {
  if (_registered)
    BackendConnection::RemoveListener<Network::Events::UnlockDialog>({this, &DialogLockedController::OnUnlockDialogEvent});
}

void DialogLockedController::SetupDependencies(BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  // A second call replaces the connection but does not register again, so one push raises
  // onDialogUnlocked once.
  if (_registered) return;
  _registered = true;
  BackendConnection::AddEventsListener<Network::Events::UnlockDialog>({this, &DialogLockedController::OnUnlockDialogEvent});
}

void DialogLockedController::OnUnlockDialogEvent(const Network::Events::UnlockDialog& push) { onDialogUnlocked.Invoke(push.userId); }

void DialogLockedController::CanCreateDialog(uint64_t userId,
                                             std::function<void(std::shared_ptr<CanCreateDialogResponse>)> onCompleted,
                                             std::function<void(const std::string&)> onFailed) {
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<CanCreateDialogResponse>>>();
  std::weak_ptr<char> life = _life;
  // The lambda captures nothing and takes what it needs as parameters: a coroutine keeps its
  // parameters in its own frame, while captures would stay in the closure, which is destroyed at
  // the end of this statement.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](DialogLockedController* self, decltype(state) s, uint64_t id, decltype(onCompleted) done, decltype(onFailed) failed,
         std::weak_ptr<char> alive) -> engine::Routine {
        co_await self->SendCanCreateDialogRequest(s, id);
        // The controller may have been destroyed during the await; in that case neither callback
        // runs.
        if (alive.expired()) co_return;
        if (s->isSuccess() && s->result()) {
          if (done) done(s->result());
          co_return;
        }
        // A request that did not fail but brought no result also ends here, with the text "no
        // answer".
        const std::string error = s->isFailed() ? s->error() : std::string("no answer");
        Logg::LogError("[DialogLockedController] CanCreateDialogRequest failed with error: " + error);
        if (failed) failed(error);
      }(this, state, userId, std::move(onCompleted), std::move(onFailed), life));
}

engine::Routine DialogLockedController::SendCanCreateDialogRequest(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<CanCreateDialogResponse>>> state, uint64_t userId) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::CanCreateDialogRequest request;
  request.userId = userId;
  auto child = state->SubProgressWithResult<std::shared_ptr<CanCreateDialogResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::CanCreateDialogRequest, CanCreateDialogResponse>(child, request);
  // No member is used after the await, so this routine needs no lifetime check of its own.
  if (child->isSuccess()) state->SetResult(child->result());
  state->Complete();
}

engine::Routine DialogLockedController::JoinToUsersRoom(Merovint::Utils::ProgressStatePtr state, uint64_t userId,
                                                        std::string from, std::function<void()> onQueued) {
  std::weak_ptr<char> life = _life;
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::JoinFriendRequest request;
  request.friendId = userId;
  request.fromPlace = from;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::JoinFriendResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::JoinFriendRequest, Network::JoinFriendResponse>(child, request);
  if (life.expired() || child->isFailed()) co_return;
  const auto& answer = child->result();
  // The request itself can succeed while the server refuses the join. The refusal is handled
  // before the queue flag, so onQueued does not run for a refused join.
  if (answer && !answer->error.empty()) {
    state->OnFailed(answer->error);
    co_return;
  }
  if (answer && answer->queue && onQueued) onQueued();
  state->Complete();
}

}  // namespace Vorl
