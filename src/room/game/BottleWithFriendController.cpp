/*
 * Lets the player join an online friend's room, if need be through a queue, and keeps the data
 * shown about it. Router events start refreshes, joins, cancellations and message steps; server
 * events tell that the queue led to a room or ended. While the pending friend is online, the
 * friends list and `_lastFriendToJoin` share one entry object, so its joining mark is the same in
 * both. Messages move one at a time from a queue into the shown value. After a wait the coroutines
 * test a life token before they touch the controller again.
 */
#include "room/game/BottleWithFriendController.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "room/game/RoomState.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendConnection;
using Network::Events::QueueExit;
using Network::Events::RoomChanged;

BottleWithFriendController::BottleWithFriendController() = default;

BottleWithFriendController::~BottleWithFriendController() {
  // The flag is set together with the two listeners, so a controller that was never set up has
  // nothing to remove. The pairs of object and method must match those added in SetupDependencies.
  if (!_registered) return;
  BackendConnection::RemoveListener<RoomChanged>({this, &BottleWithFriendController::OnRoomChanged});
  BackendConnection::RemoveListener<QueueExit>({this, &BottleWithFriendController::OnJoinFriendQueueExit});
}

void BottleWithFriendController::Log(const std::string& text) const {
  if (_verboseLogging) Logg::Log(text);
}

std::string BottleWithFriendController::Text(const std::string& key, const std::string& defaultText) const {
  return localize ? localize(key, defaultText) : defaultText;
}

void BottleWithFriendController::SetupDependencies(RoomState* roomState, BackendConnection* backendConnection,
                                                   PlayerStats* playerStats, Procedural::ProceduralEventRouter* router,
                                                   Procedural::ProceduralDataSourceStorage* storage, bool verboseLogging) {
  _roomState = roomState;
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _router = router;
  _storage = storage;
  _verboseLogging = verboseLogging;
  _routerSubscriptions.clear();
  if (_router) {
    std::weak_ptr<char> life = _life;
    // Wraps a member method as a router handler that does nothing once the life token has expired.
    auto bind = [this, life](void (BottleWithFriendController::*method)(const std::string&, const void*)) {
      return [this, life, method](const std::string& a, const void* s) {
        if (!life.expired()) (this->*method)(a, s);
      };
    };
    _routerSubscriptions.push_back(_router->Subscribe("updateFriendsOnline", bind(&BottleWithFriendController::UpdateOnlineFriends)));
    _routerSubscriptions.push_back(_router->Subscribe("playWithFriend", bind(&BottleWithFriendController::OnJoinFriendRequested)));
    _routerSubscriptions.push_back(_router->Subscribe("stopJoiningFriend", bind(&BottleWithFriendController::StopJoiningFriend)));
    _routerSubscriptions.push_back(_router->Subscribe("playWithFriendNextMessage", bind(&BottleWithFriendController::SetMessageShown)));
    _routerSubscriptions.push_back(_router->Subscribe("playWithFriendClearMessages", bind(&BottleWithFriendController::ClearMessages)));
  }
  if (_storage) {
    // The storage is given the addresses of the controller's own members; later SetValue and
    // ResetData calls change those same objects.
    _storage->ProvideCollection("DOnlineFriendsToPlay", &_onlineFriendsToPlay);
    _storage->ProvideData("DOnlineFriendsMessage", &_messageToShow);
    _storage->ProvideData("DLastFriendToJoin", &_lastFriendToJoin);
  }
  // Filled before the pending friend is restored, so that the search below can find that friend's
  // entry.
  TryFillFriendsOnline();
  if (_playerStats && _playerStats->friendToJoin && _playerStats->friendToJoin->userId != 0) {
    const uint64_t id = _playerStats->friendToJoin->userId;
    Log("FriendToJoin != null on start: ID: " + std::to_string(id));
    OnlineFriendToPlayPtr pending;
    for (const auto& f : _onlineFriendsToPlay.Data())
      if (f->userId() == id) pending = f;
    // A pending friend who is not online gets an entry outside the list; when a refresh finds them
    // online, TryFillFriendsOnline puts this same object into it.
    if (!pending) pending = std::make_shared<OnlineFriendToPlay>(*_playerStats->friendToJoin);
    _lastFriendToJoin.SetValue(pending);
    SetPlayAttemptStart(pending, std::chrono::system_clock::now());
  }
  // Setup may run again, but the server listeners are added once, as the destructor removes them
  // once.
  if (!_registered) {
    _registered = true;
    BackendConnection::AddEventsListener<RoomChanged>({this, &BottleWithFriendController::OnRoomChanged});
    BackendConnection::AddEventsListener<QueueExit>({this, &BottleWithFriendController::OnJoinFriendQueueExit});
  }
}

// Drops only the two busy flags: a join waiting in JoinFriend may go on, and the next refresh is
// not turned away.
void BottleWithFriendController::ClearForLogout() {
  _joinInFlight = false;
  _updatingOnlineFriendsNow = false;
}

void BottleWithFriendController::TryFillFriendsOnline() {
  if (!_playerStats) return;
  const auto& online = _playerStats->contacts().profilesOnline;
  std::vector<OnlineFriendToPlayPtr> entries;
  const OnlineFriendToPlayPtr& pending = _lastFriendToJoin.value();
  for (const ShortProfile& profile : online) {
    // The pending entry is reused to keep its attempt start, and because JoinFriend compares
    // pointers. With user 7 pending and users 5 and 7 online, the new list holds a fresh entry for
    // 5 and the old object for 7.
    if (pending && pending->userId() == profile.userId) entries.push_back(pending);
    else entries.push_back(std::make_shared<OnlineFriendToPlay>(profile));
  }
  Log("Online friends updated, count: " + std::to_string(entries.size()));
  _onlineFriendsToPlay.ResetData(entries);
}

void BottleWithFriendController::UpdateOnlineFriends(const std::string&, const void*) {
  if (_updatingOnlineFriendsNow) return;
  std::weak_ptr<char> life = _life;
  // The completion handler clears the flag too, because an exception leaves the coroutine before
  // its last line; a flag left set would block later refreshes.
  CoroutinesHost::SafeStartCoroutine(RefreshOnlineFriends(), [this, life](const std::exception_ptr& e) {
    if (life.expired()) return;
    _updatingOnlineFriendsNow = false;
    try {
      if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      Logg::LogError(std::string("Exception updating online friends: ") + ex.what());
    } catch (...) {
      Logg::LogError("Exception updating online friends: unknown");
    }
  });
}

engine::Routine BottleWithFriendController::RefreshOnlineFriends() {
  std::weak_ptr<char> life = _life;
  _updatingOnlineFriendsNow = true;
  Log("Updating online friends");
  if (_playerStats)
    co_await _playerStats->contacts().GetOnlineContacts(std::make_shared<Merovint::Utils::ProgressState>(), false,
                                                        static_cast<int32_t>(RoomPlayTypeEnum::bottleRoom));
  if (life.expired()) co_return;
  TryFillFriendsOnline();
  _updatingOnlineFriendsNow = false;
}

void BottleWithFriendController::OnJoinFriendRequested(const std::string&, const void* source) {
  // A cast from void adjusts nothing, so whoever raises the event must pass a pointer that was an
  // IShortProfileProvider when it was converted.
  const auto* provider = static_cast<const Procedural::IShortProfileProvider*>(source);
  const ShortProfileReadOnly* profile = provider ? provider->profile() : nullptr;
  if (!profile) {
    Logg::LogWarning("Got a request to join a friend, but the source does not provide a userId: " +
                     std::string(source ? "component" : "none"));
    return;
  }
  Statistic::Send("join_friend_select_user", "", "");
  CoroutinesHost::StartCoroutine(JoinFriend(profile->userId(), std::make_shared<Merovint::Utils::ProgressState>()));
}

engine::Routine BottleWithFriendController::JoinFriend(uint64_t friendId, Merovint::Utils::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  // Two joins never run at once: the later waits until the earlier has its answer.
  auto idle = [this, life] { return life.expired() || !_joinInFlight; };
  // The wait also ends when the controller is gone, hence the test right after it. The friend is
  // looked up only then, as a refresh may have replaced the entries meanwhile.
  co_await engine::WaitUntil(idle);
  if (life.expired()) co_return;
  OnlineFriendToPlayPtr target;
  for (const auto& f : _onlineFriendsToPlay.Data())
    if (f->userId() == friendId) target = f;
  if (!target) {
    Logg::LogError("Trying to join a friend, but he is not online, ID: " + std::to_string(friendId));
    co_return;
  }
  // A join replaces the pending one, whose "joining" mark must not stay behind.
  if (const auto previous = _lastFriendToJoin.value(); previous && previous != target) SetPlayAttemptStart(previous, std::nullopt);
  SetPlayAttemptStart(target, std::chrono::system_clock::now());
  _lastFriendToJoin.SetValue(target);
  Log("Joining a friend, ID: " + std::to_string(friendId));
  // Nothing suspends between the end of the wait and this line, so on one thread a second waiting
  // join cannot slip in.
  _joinInFlight = true;
  Network::JoinFriendRequest request;
  request.friendId = friendId;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::JoinFriendResponse>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::JoinFriendRequest, Network::JoinFriendResponse>(child, request);
  if (life.expired()) co_return;
  _joinInFlight = false;
  const auto& answer = child->result();
  if (child->isSuccess() && answer && answer->result) {
    TryAddCantJoinErrorMessage(answer->error);
    // In the queue the friend stays pending until RoomChanged or QueueExit arrives; without a
    // queue the join is complete and the pending friend is cleared at once.
    if (answer->queue) {
      if (_roomState) _roomState->OnPlayerEnterQueueToJoinAFriend();
      AddMessage(Text("ostrel_friends_room_occupied", "Friend's room is currently occupied.\nYou are in line"));
    } else {
      OnSuccessfulJoin();
    }
    co_return;
  }
  // After this refusal the queue is left as well, which clears the pending friend once the server
  // confirms.
  if (answer && answer->error == "disabled") {
    TryAddCantJoinErrorMessage(answer->error);
    co_await RemoveFromQueue(state);
  }
}

engine::Routine BottleWithFriendController::RemoveFromQueue(Merovint::Utils::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  Log("Leaving queue to join a friend");
  auto child = state->SubProgressWithResult<std::shared_ptr<IgnoredAnswer>>(1);
  co_await _backendConnection->SendServerRequestAsync<Network::RemoveFromQueueRequest, IgnoredAnswer>(child, Network::RemoveFromQueueRequest());
  // A failed request leaves the pending friend and the joining mark as they were.
  if (life.expired() || child->isFailed()) co_return;
  if (const auto pending = _lastFriendToJoin.value()) {
    SetPlayAttemptStart(pending, std::nullopt);
    _lastFriendToJoin.SetValue(nullptr);
  }
}

void BottleWithFriendController::StopJoiningFriend(const std::string&, const void*) {
  Statistic::Send("join_friend_exit_queue", "", "");
  CoroutinesHost::StartCoroutine(RemoveFromQueue(std::make_shared<Merovint::Utils::ProgressState>()));
}

void BottleWithFriendController::SetPlayAttemptStart(const OnlineFriendToPlayPtr& friendToPlay,
                                                     std::optional<std::chrono::system_clock::time_point> time) {
  if (!friendToPlay) return;
  friendToPlay->PlayAttemptStart = time;
  // The entry was changed in place and its pointer is the same, so the list has to be told.
  _onlineFriendsToPlay.MarkChanged(friendToPlay);
}

// Returns whether a friend was pending; the queue exit handler uses this to stay silent when
// nobody was.
bool BottleWithFriendController::ClearLastFriendToJoin(const std::string& reason) {
  const auto pending = _lastFriendToJoin.value();
  if (!pending) return false;
  Log("Cancelled joining the friend " + std::to_string(pending->userId()) + ": " + reason);
  SetPlayAttemptStart(pending, std::nullopt);
  _lastFriendToJoin.SetValue(nullptr);
  return true;
}

// Reached from a direct join answer and from a room change out of the queue. The game is started
// even if no friend was pending.
void BottleWithFriendController::OnSuccessfulJoin() {
  ClearLastFriendToJoin("successfully joined the friend");
  if (_router) _router->Raise("startMinigame", "Bottle");
}

void BottleWithFriendController::OnRoomChanged(const RoomChanged& event) {
  if (event.fromQueue) OnSuccessfulJoin();
}

void BottleWithFriendController::OnJoinFriendQueueExit(const QueueExit&) {
  if (ClearLastFriendToJoin("friend left the game"))
    AddMessage(Text("ostrel_friend_exit_game_multiline", "You are out of the queue\nto be seated with a friend.\nFriend left the game!"));
}

// With nothing shown, a first message passes straight through the queue into the shown value; a
// second one then waits in the queue until SetMessageShown brings it up.
void BottleWithFriendController::AddMessage(const std::string& message) {
  _messagesToShow.push_back(message);
  if (!_messageToShow.value()) {
    _messageToShow.SetValue(_messagesToShow.front());
    _messagesToShow.pop_front();
  }
}

// Steps to the next waiting message. An empty queue clears the shown value, which lets the next
// AddMessage show its text at once.
void BottleWithFriendController::SetMessageShown(const std::string&, const void*) {
  if (_messagesToShow.empty()) {
    _messageToShow.SetValue(std::nullopt);
    return;
  }
  _messageToShow.SetValue(_messagesToShow.front());
  _messagesToShow.pop_front();
}

void BottleWithFriendController::ClearMessages(const std::string&, const void*) {
  _messagesToShow.clear();
  _messageToShow.SetValue(std::nullopt);
}

// The error code goes to the statistics only; the player sees the same general text for every
// code. An empty code adds no message.
void BottleWithFriendController::TryAddCantJoinErrorMessage(const std::string& error) {
  if (error.empty()) return;
  Statistic::Send("interaction_contact_offline", error, "");
  AddMessage(Text("join_to_friend_error", "You can not join this friend"));
}

}  // namespace Vorl
