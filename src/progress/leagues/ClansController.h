/*
 * Offers clan requests as routines that report on a progress state supplied by the caller, and
 * clan pushes as events to subscribe to. A plain State serves where success or failure is the
 * whole answer, a ResultState where data comes back. The private handlers link the two sides by
 * unpacking a push and raising the matching event.
 */
#pragma once
// The wire side of clans: one routine per clan request and the listener of the clan pushes,
// which it raises again as its own events. It holds no clan state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/MessagesRecords.h"

namespace Vorl {

class Profile;
class ShortProfile;
namespace Network {
class BackendConnection;
// Names are enough here because these types appear only as template arguments, behind pointers or
// as references; a source that reads their fields must include the records.
struct CreateClanResponse;
struct GetFriendsForInviteResponse;
namespace Events {
struct ClanChatNewMessageReceived;
struct ClanJoinReceived;
struct ClanLeaveReceived;
struct ClanKickReceived;
struct ClanInviteStateUpdate;
}  // namespace Events
}  // namespace Network

// Keep it at one address: the listener tables know it by its pointer, so a copy would receive no
// pushes.
class ClansController {
 public:
  using State = Merovint::Utils::ProgressStatePtr;
  template <class T>
  using ResultState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<T>>;

  ClansController();
  ~ClansController();

  // Stores the connection and listens to the five clan pushes until it is destroyed.
  void SetupDependencies(Network::BackendConnection* backendConnection);
  // Null until SetupDependencies has run.
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // Hands over the raw push, unlike the other events, which pass only picked fields; the
  // subscriber builds its own message from it.
  Utils::Event<Network::Events::ClanChatNewMessageReceived> onClanChatNewMessageReceived;
  Utils::Event<std::shared_ptr<ShortProfile>> onUserJoinReceived;
  // The bool is true when the user was expelled and false when the user left.
  Utils::Event<std::shared_ptr<Profile>, bool> onClanUserExitReceived;
  Utils::Event<int32_t, InviteState> onClanInviteUpdated;

  // Here and below, arguments come by value: a routine keeps its own copies across the wait, while
  // a reference could die with the caller's scope.
  engine::Routine GetClanInfo(ResultState<std::shared_ptr<ClanData>> state, int32_t clanId);
  engine::Routine SearchClans(ResultState<std::shared_ptr<std::vector<ShortClanData>>> state, std::string searchString,
                              Sorting sorting, bool direction);
  engine::Routine CheckClanName(State state, std::string name);
  engine::Routine AcceptInvite(State state, uint64_t senderId, uint32_t inviteId, int32_t clanId);
  engine::Routine RejectInvite(State state, uint64_t senderId, uint32_t messageId, int32_t clanId);
  engine::Routine InviteToClan(State state, uint64_t userId);
  engine::Routine GetFriendsForInvite(ResultState<std::shared_ptr<Network::GetFriendsForInviteResponse>> state);
  engine::Routine Join(State state, int32_t clanId);
  engine::Routine Leave(State state);
  engine::Routine ChangeOwner(State state, uint64_t userId);
  engine::Routine RemoveUser(State state, uint64_t userId);
  engine::Routine CreateClan(ResultState<std::shared_ptr<Network::CreateClanResponse>> state, bool isClosed,
                             std::string name, std::string description, int32_t icon);
  engine::Routine UpdateClan(State state, bool isClosed, std::string description, int32_t icon);
  engine::Routine GetClanChat(ResultState<std::shared_ptr<std::vector<MessageBody>>> state);
  engine::Routine SendMessageToChat(State state, MessageBody message);

 private:
  void RemoveListeners();
  void OnJoin(const Network::Events::ClanJoinReceived& e);
  void OnLeave(const Network::Events::ClanLeaveReceived& e);
  void OnKick(const Network::Events::ClanKickReceived& e);
  void OnChat(const Network::Events::ClanChatNewMessageReceived& e);
  void OnInvite(const Network::Events::ClanInviteStateUpdate& e);
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
