// The room controller's requests that enter, reload, search, change and leave rooms.
#include "room/game/RoomController.h"

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/SocketRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/game/RoomState.h"
#include "room/game/UserPresenceController.h"

namespace Vorl {

using namespace Network;
using namespace Network::Events;
using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::WaitCallback;

namespace {
// Six requests in all: when each of them fails there are five pauses between them, so
// InitializeRoom gives up after 5 x 1.5 = 7.5 seconds plus the time of the requests.
constexpr int kRoomGetAttempts = 6;
constexpr double kRoomGetRetryDelay = 1.5;

// The request is taken by value so that the routine's own frame holds it while the call is
// suspended.
template <class TRequest, class TResponse>
engine::Routine RoomControllerRoomsSend(BackendConnection* backend, ResponseStatePtr<TResponse> state, TRequest request) {
  co_await backend->SendServerRequestAsync<TRequest, TResponse>(state, std::move(request));
}
}  // namespace

// ---- Entering, changing and leaving rooms

engine::Routine RoomController::InitializeRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  // From Meta the server is asked to search and the room comes later as a push; in any other
  // status the room is requested directly, with retries.
  Log("Initializing room...");
  auto waiting = std::make_shared<WaitCallback>();
  // Stored before any request goes out, because OnRoomGetted releases whatever it finds here. A
  // later InitializeRoom or ReloadCurrentRoom replaces it, which is why the local copy is kept
  // too.
  _roomChangeWaitingCb = waiting;
  if (_playerStats && _playerStats->state() == RoomStatus::Meta) {
    co_await SearchAndAwaitRoomChange(state, waiting, isVoice, roomPlayType);
    state->Complete();
    if (!state->isFailed()) Log("Room initialization completed!");
    co_return;
  }
  for (int attempts = 0;;) {
    // A new child for each attempt, so the result and the failure read below belong to this
    // attempt alone.
    auto child = state->SeparateSubProgressWithResult<std::shared_ptr<RoomStartState>>(0.9f);
    RoomGetRequest request;
    request.isVoice = isVoice;
    request.roomPlayType = static_cast<int>(roomPlayType);
    co_await RoomControllerRoomsSend<RoomGetRequest, RoomStartState>(_backendConnection, child, request);
    // A successful answer without a snapshot counts as a failed attempt, since there is nothing to
    // initialize the room from.
    if (child->isSuccess() && child->result()) {
      _roomState->InitializeRoom(child->result(), false, false);
      state->Complete();
      Log("Room initialization completed!");
      co_return;
    }
    if (++attempts >= kRoomGetAttempts) {
      state->SetError("Failed to get room");
      state->Complete();
      co_return;
    }
    co_await engine::WaitSeconds(kRoomGetRetryDelay);
  }
}

// Fetches the present kind of room again, by search from Meta and by a direct request otherwise,
// then starts the chat anew. Unlike InitializeRoom, it does not retry the direct request.
engine::Routine RoomController::ReloadCurrentRoom(State state) {
  Log("Reloading room...");
  auto waiting = std::make_shared<WaitCallback>();
  _roomChangeWaitingCb = waiting;
  // Both are read before the first suspension, as the room state can change while the routine
  // waits.
  const bool isVoice = _roomState->isVoiceRoom();
  const RoomPlayTypeEnum playType = _roomState->roomPlayType();
  if (_playerStats && _playerStats->state() == RoomStatus::Meta) {
    co_await SearchAndAwaitRoomChange(state, waiting, isVoice, playType);
    if (state->isFailed()) {
      state->Complete();
      co_return;
    }
  } else {
    // The request carries only the kind of room, so the id is noted here for comparison. If 12 is
    // noted and the player is in 15 when the answer comes, the answer is dropped and the reload
    // completes without an error.
    const int reloadedRoomId = _roomState->roomId;
    auto child = state->SubProgressWithResult<std::shared_ptr<RoomStartState>>(0.9f);
    RoomGetRequest request;
    request.isVoice = isVoice;
    request.roomPlayType = static_cast<int>(playType);
    co_await RoomControllerRoomsSend<RoomGetRequest, RoomStartState>(_backendConnection, child, request);
    // The player left meanwhile, or was moved on (that room's own snapshot seats the player):
    // this answer is of a table the player no longer sits at.
    if (_roomState->roomId != reloadedRoomId) {
      Log("Room reload answer of room " + std::to_string(reloadedRoomId) + " dropped: the player is in room " +
          std::to_string(_roomState->roomId) + " now");
      state->Complete();
      co_return;
    }
    // Tested after the room id, so a failed request for a table already left is not reported as an
    // error.
    if (child->isFailed() || !child->result()) {
      state->SetError("Failed to reload room");
      state->Complete();
      co_return;
    }
    _roomState->InitializeRoom(child->result(), false, false);
  }
  // The reload counts as complete before the chat is loaded; the chat gets its own progress and
  // the caller does not wait for it.
  state->Complete();
  std::weak_ptr<char> life = _life;
  // The controller and its life token are parameters, not captures: a coroutine copies parameters
  // into its frame, while captures would stay in this temporary lambda object.
  CoroutinesHost::StartCoroutine([](RoomController* self, std::weak_ptr<char> life) -> engine::Routine {
    if (life.expired()) co_return;
    co_await self->InitializeChat(std::make_shared<Merovint::Utils::ProgressState>());
  }(this, life));
  Log("Room reloaded!");
}

// Returns once the snapshot of the new room is applied, or with `state` failed. The caller must
// already have stored `waiting` in _roomChangeWaitingCb: the release comes through OnRoomChanged,
// FetchChangedRoom and OnRoomGetted. Complete() is left to the caller.
engine::Routine RoomController::SearchAndAwaitRoomChange(State state, Merovint::Utils::WaitCallbackPtr waiting,
                                                         bool isVoice, RoomPlayTypeEnum roomPlayType) {
  auto searchState = state->SubProgress(0.5f);
  co_await SearchRoom(searchState, isVoice, roomPlayType);
  if (state->isFailed()) {
    state->SetError("Failed to search room");
    co_return;
  }
  // The room arrives as "room.changed"; a server that never sends it must not hold the screen.
  const double deadline = engine::Time::realtimeSinceStartup() + roomChangeTimeoutSeconds;
  // Captured by value, so the predicate keeps its own share of `waiting` even if
  // _roomChangeWaitingCb is replaced during the wait.
  auto released = [waiting, deadline] {
    return !waiting->keepWaiting() || engine::Time::realtimeSinceStartup() >= deadline;
  };
  co_await engine::WaitUntil(released);
  // The callback is asked, not the clock, so a room that arrives just as the deadline passes still
  // counts as found.
  if (waiting->keepWaiting()) {
    // A newer call may have stored its own callback meanwhile; that one must stay, or its wait
    // could end only by timeout.
    if (_roomChangeWaitingCb == waiting) _roomChangeWaitingCb.reset();
    state->SetError("Failed to search room");
  }
}

// Only asks for the search. The content of the answer is ignored, and the room itself is announced
// to OnRoomChanged.
engine::Routine RoomController::SearchRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  Log("Searching room...");
  RoomSearchRequest request;
  request.isVoice = isVoice;
  request.roomPlayType = static_cast<int>(roomPlayType);
  co_await RoomControllerRoomsSend<RoomSearchRequest, IgnoredAnswer>(_backendConnection, state->SubProgressWithResult<std::shared_ptr<IgnoredAnswer>>(1), request);
}

// Sends a socket message and ends at once, without touching the progress it is given, so
// completion says nothing about whether a room was found.
engine::Routine RoomController::ChangeRoom(State, bool isForeign, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  Log(std::string("Changing room (") + (isForeign ? "foreign" : "not foreign") + ")...");
  std::optional<std::string> channel;
  // The channel stays unset, rather than empty, while there is no start state to take it from.
  if (_roomState && _roomState->roomStartState()) channel = _roomState->channelName();
  _backendConnection->SendSocketsMessage(RoomChangeData(isForeign, isVoice, static_cast<int>(roomPlayType), channel));
  co_return;
}

void RoomController::OnRoomChange(const RoomChange& event) {
  if (_roomState->isTodRoom()) _roomState->toDLoopContainer().ResetConnect();
  if (event.response && !event.response->error.empty() && _ui.openLobbyWithCantFindRoomDialog)
    _ui.openLobbyWithCantFindRoomDialog();
}

// Tells the room state its new id and fetches the snapshot. The room screen is opened only when it
// is not showing and a friend is waiting to be joined.
void RoomController::OnRoomChanged(const RoomChanged& event) {
  Log("Room changed, getting room data");
  const bool roomScreenShown = _ui.isRoomScreenCurrent && _ui.isRoomScreenCurrent();
  if (!roomScreenShown && _playerStats && _playerStats->friendToJoin && _ui.openRoomScreen)
    _ui.openRoomScreen(event.isVoice, static_cast<RoomPlayTypeEnum>(event.roomPlayType), "roomChanged");
  // Must come after the test above, which still needs friendToJoin to decide on opening the
  // screen.
  if (event.fromQueue && _playerStats) _playerStats->friendToJoin.reset();
  // Comes before the request, because OnRoomGetted accepts a snapshot only if its id equals the
  // room state's.
  _roomState->OnRoomChanged(event.roomId);
  RequestChangedRoom(event.isVoice, event.roomPlayType);
}

// Shared by the controller and the running routine, so the flags outlive whichever of them goes
// first.
struct RoomController::ChangedRoomFetch {
  bool inFlight = false;
  // Another announcement came while the fetch ran; its kind of room is the one asked next.
  bool again = false;
  bool isVoice = false;
  int roomPlayType = 0;
};

// Keeps at most one request running and merges announcements that come meanwhile. With three in a
// row, the first starts a fetch, the second sets `again` and the third overwrites the kind of
// room: two requests are sent, the last one with the third's values.
void RoomController::RequestChangedRoom(bool isVoice, int roomPlayType) {
  if (!_changedRoomFetch) _changedRoomFetch = std::make_shared<ChangedRoomFetch>();
  ChangedRoomFetch& fetch = *_changedRoomFetch;
  fetch.isVoice = isVoice;
  fetch.roomPlayType = roomPlayType;
  if (fetch.inFlight) {
    fetch.again = true;
    return;
  }
  fetch.inFlight = true;
  CoroutinesHost::StartCoroutine(FetchChangedRoom(_changedRoomFetch));
}

engine::Routine RoomController::FetchChangedRoom(std::shared_ptr<ChangedRoomFetch> fetch) {
  // Also when the routine is stopped: a fetch that never ends must not hold back every later one.
  struct Done {
    ChangedRoomFetch* fetch;
    ~Done() { fetch->inFlight = fetch->again = false; }
  } done{fetch.get()};
  // Taken before the first suspension and checked after each answer, before any member is used
  // again: the controller may be destroyed while the request runs.
  std::weak_ptr<char> life = _life;
  do {
    // Cleared before sending, so an announcement that comes during this request is seen by the
    // loop condition.
    fetch->again = false;
    auto state = std::make_shared<ResponseState<RoomStartState>>();
    RoomGetRequest request;
    request.isVoice = fetch->isVoice;
    request.roomPlayType = fetch->roomPlayType;
    co_await RoomControllerRoomsSend<RoomGetRequest, RoomStartState>(_backendConnection, state, request);
    if (life.expired()) co_return;
    // A failed or empty answer is passed over; another request follows only if a new announcement
    // came.
    if (state->isSuccess() && state->result()) OnRoomGetted(state->result());
  } while (fetch->again);
}

// A snapshot of another room is ignored and leaves the waiting callback in place. If rooms 7 and 9
// are announced in turn, the snapshot of 7 releases nobody and the wait goes on for that of 9.
void RoomController::OnRoomGetted(const std::shared_ptr<RoomStartState>& snapshot) {
  // The player may have been moved on meanwhile: only the current room's snapshot applies.
  if (snapshot->roomId != _roomState->roomId) return;
  Log("Room data received, initializing state");
  _roomState->InitializeRoom(snapshot, false, false);
  // Released after the room is initialized, so the resumed routine finds it filled. The exchange
  // empties the member first, so each callback is continued once.
  if (auto waiting = std::exchange(_roomChangeWaitingCb, nullptr)) waiting->Continue();
}

void RoomController::ResumeRoom() { _roomState->ResumeRoom(); }

engine::Routine RoomController::JoinFriend(State state, uint64_t friendId) {
  Log("Joining a friend, ID: " + std::to_string(friendId));
  JoinFriendRequest request;
  request.friendId = friendId;
  auto child = state->SubProgressWithResult<std::shared_ptr<JoinFriendResponse>>(1);
  co_await RoomControllerRoomsSend<JoinFriendRequest, JoinFriendResponse>(_backendConnection, child, request);
  std::shared_ptr<JoinFriendResponse> answer = child->result();
  // Without an answer there is no text or queue flag to act on, so neither toast nor queue notice
  // follows.
  if (!answer) co_return;
  if (child->isFailed()) co_await engine::NextFrame();
  // The error and the queue flag are independent: a refused join still reports the queue, one
  // frame after the failure is set.
  if (answer->error.empty()) {
    if (answer->queue) _roomState->OnPlayerEnterQueueToJoinAFriend();
    co_return;
  }
  Statistic::Send("interaction_contact_offline");
  if (_ui.showToast) _ui.showToast(_ui.Text("join_to_friend_error", "You can not join this friend"));
  state->SetError(answer->error);
  co_await engine::NextFrame();
  if (answer->queue) _roomState->OnPlayerEnterQueueToJoinAFriend();
}

engine::Routine RoomController::RemoveFromQueue(State state) {
  Log("Leaving queue to join a friend");
  co_await RoomControllerRoomsSend<RemoveFromQueueRequest, IgnoredAnswer>(_backendConnection, state->SubProgressWithResult<std::shared_ptr<IgnoredAnswer>>(1),
                                                       RemoveFromQueueRequest());
}

// With `now` the player leaves and the local room state is cleared; otherwise the server only
// receives the presence status and the room stays as it is.
engine::Routine RoomController::ExitRoom(State, bool now, RoomExitReasonType reasonType) {
  const std::string presence = now || !_playerStats ? std::string() : _playerStats->PresenceStatusJson();
  Log(std::string("Exiting room ") + (now ? "" : "passive, presence status: " + presence));
  std::optional<std::string> channel;
  if (_roomState->roomStartState()) channel = _roomState->channelName();
  // Built and sent before the clean-up below, which drops the presence status or exits the room
  // that the message describes.
  _backendConnection->SendSocketsMessage(RoomExitData(now, reasonType, presence, channel));
  if (now) {
    _roomState->OnRoomExit();
    if (_playerStats) _playerStats->OnRoomLeft();
  } else if (_playerStats) {
    _playerStats->ClearPresenceStatus();
  }
  co_return;
}

// An exit push for a room other than the current one is ignored, so a late one cannot throw the
// player out of the next room.
void RoomController::OnRoomExitToMeta(const RoomExitToMeta& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  CoroutinesHost::StartCoroutine(ExitRoom(std::make_shared<Merovint::Utils::ProgressState>(), true, RoomExitReasonType::UserAfk));
  if (event.isForceChangeScreen && _ui.openLobby) _ui.openLobby();
  if (event.isShowExitBanner && _userPresenceController)
    _userPresenceController->SetupEnableRoomDialog(_roomState->isVoiceRoom(), _roomState->roomPlayType());
}

// The room state is not cleared here; ExitRoom does that when the player leaves at once.
void RoomController::OnRoomExit(const RoomExit&) {
  if (_roomState->isTodRoom()) _roomState->toDLoopContainer().ResetConnect();
}

}  // namespace Vorl
