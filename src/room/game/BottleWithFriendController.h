#pragma once
// Playing with a friend: the online friends for the procedural home screen, joining a friend's
// table (seated at once, queued, or refused), leaving the queue, and the messages shown meanwhile.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"
#include "data/player/OnlineFriendToPlay.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
class RoomState;
namespace Procedural {
class ProceduralEventRouter;
class ProceduralDataSourceStorage;
}  // namespace Procedural
namespace Network {
class BackendConnection;
namespace Events {
struct RoomChanged;
struct QueueExit;
}  // namespace Events
}  // namespace Network


class BottleWithFriendController {
 public:
  BottleWithFriendController();
  ~BottleWithFriendController();

  void SetupDependencies(RoomState* roomState, Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Procedural::ProceduralEventRouter* router, Procedural::ProceduralDataSourceStorage* storage,
                         bool verboseLogging = true);
  // The localised text of a key (the default text when none is wired).
  std::function<std::string(const std::string& key, const std::string& defaultText)> localize;

  void UpdateOnlineFriends(const std::string& argument, const void* source);
  void OnJoinFriendRequested(const std::string& argument, const void* source);
  void StopJoiningFriend(const std::string& argument, const void* source);
  void SetMessageShown(const std::string& argument, const void* source);
  void ClearMessages(const std::string& argument, const void* source);

  // One join at a time: a join asked while another is in flight waits for it to end first.
  engine::Routine JoinFriend(uint64_t friendId, Merovint::Utils::ProgressStatePtr state);
  engine::Routine RemoveFromQueue(Merovint::Utils::ProgressStatePtr state);
  void SetPlayAttemptStart(const OnlineFriendToPlayPtr& friendToPlay, std::optional<std::chrono::system_clock::time_point> time);
  bool ClearLastFriendToJoin(const std::string& reason);
  void AddMessage(const std::string& message);
  void TryAddCantJoinErrorMessage(const std::string& error);
  void OnRoomChanged(const Network::Events::RoomChanged& event);
  void OnJoinFriendQueueExit(const Network::Events::QueueExit& event);
  void OnSuccessfulJoin();

  RX::ReactiveCollection<OnlineFriendToPlayPtr>& onlineFriendsToPlay() { return _onlineFriendsToPlay; }
  RX::ReactiveProperty<std::optional<std::string>>& messageToShow() { return _messageToShow; }
  RX::ReactiveProperty<OnlineFriendToPlayPtr>& lastFriendToJoin() { return _lastFriendToJoin; }
  bool isJoining() const { return _joinInFlight; }
  // The account's session ended: its join and friends' refresh were stopped where they waited, so
  // their in-flight marks go with them and the next account's first join runs at once.
  void ClearForLogout();

 private:
  void TryFillFriendsOnline();
  engine::Routine RefreshOnlineFriends();
  void Log(const std::string& text) const;
  std::string Text(const std::string& key, const std::string& defaultText) const;

  RoomState* _roomState = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  RX::ReactiveCollection<OnlineFriendToPlayPtr> _onlineFriendsToPlay;
  RX::ReactiveProperty<std::optional<std::string>> _messageToShow;
  RX::ReactiveProperty<OnlineFriendToPlayPtr> _lastFriendToJoin;
  bool _verboseLogging = true;
  std::deque<std::string> _messagesToShow;
  Procedural::ProceduralEventRouter* _router = nullptr;
  // Its handlers on the router, ended with this controller or at its next set-up.
  std::vector<RX::SubscriptionPtr> _routerSubscriptions;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  bool _updatingOnlineFriendsNow = false;
  bool _joinInFlight = false;
  bool _registered = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
