/*
 * Joins two interfaces, profile updates and room entrance, to one set of virtual room operations.
 * Entrance calls are turned into the room routines and profile updates into OnShortProfileUpdated,
 * so a controller overrides the room operations and both interfaces follow. The routines report
 * their outcome through a progress state, while the event handlers are plain calls that return
 * nothing. The room state pointer is open to derived classes, and the base itself uses it for the
 * transport listeners.
 */
#pragma once
// The base of the room controllers that the room screen calls: every routine of the base ends at
// once and every other operation does nothing, so a controller overrides only what its room does.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "net/backend/ServerRecords.h"
#include "net/records/GiftPackRecords.h"
#include "data/player/IProfileUpdateListener.h"
#include "data/player/IRoomEntrance.h"
#include "engine/loop/Routine.h"
#include "net/backend/SocketMessages.h"
#include "net/records/RoomStateRecords.h"
#include "net/records/SendChatParameters.h"

namespace Vorl {

class RoomState;
namespace Network::Events {
// Declaring the records is enough here, because the handlers take them by reference and the empty
// bodies do not read them. An override that reads a record must include the header that defines
// it.
struct RoomChanged;
struct RoomUserEnter;
struct RoomUserExit;
struct GiftsReceived;
struct InventoryActivated;
struct InventoryDeactivated;
struct FreeGiftDeactivated;
struct QueueExit;
struct VipVorlLimit;
struct RobberStealing;
struct RoomStarted;
struct RoomSpinned;
struct RoomAnswered;
struct RoomIncrementChance;
struct RoomUpdateLeaguePoints;
struct ContestPoints;
struct ChatNew;
struct RoomChatQuiz;
struct RoomChatTopic;
}  // namespace Network::Events

class IRoomController : public IProfileUpdateListener, public IRoomEntrance {
 public:
  using State = Merovint::Utils::ProgressStatePtr;
  using RoomExitReasonType = Network::RoomExitReasonType;

  ~IRoomController() override = default;

  // The pointer is stored but not owned, so the room state must outlive this controller's use of
  // it. Until this call roomState() gives null.
  void SetupDependencies(RoomState* roomState) { _roomState = roomState; }

  // Override OnShortProfileUpdated rather than this method, so that direct calls and listener
  // calls end in the same place.
  void OnProfileUpdated(const ShortProfile& profile) override { OnShortProfileUpdated(profile); }
  virtual engine::Routine InitializeRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType);
  virtual engine::Routine ReloadCurrentRoom(State state);
  virtual engine::Routine SearchRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType);
  virtual engine::Routine ChangeRoom(State state, bool isForeign, bool isVoice, RoomPlayTypeEnum roomPlayType);
  virtual engine::Routine JoinFriend(State state, uint64_t friendId);
  virtual engine::Routine RemoveFromQueue(State state);
  virtual engine::Routine ExitRoom(State state, bool now, RoomExitReasonType reasonType);
  virtual engine::Routine SendChat(SendChatParameters sendChatParameters);
  virtual engine::Routine InitializeChat(State state);
  // In the base this routine and the three after it fail their state instead of ending quietly, so
  // a room that does send a paid action must override its routine or the caller is told it was not
  // sent.
  virtual engine::Routine IncrementChance(State state);
  virtual engine::Routine KickUser(State state, uint64_t userId);
  virtual engine::Routine KickSaveUser(State state, uint64_t userId);
  virtual engine::Routine SendRobber(State state, uint64_t userId);
  virtual void ResumeRoom() {}
  virtual void AnswerMePlayer(PlayerAnswer) {}
  // A separate overload from the routine of the same name, which also takes a state. A derived
  // class that declares only one of the two hides the other for calls made through the derived
  // type, unless it adds a using declaration.
  virtual void KickUser(uint64_t) {}
  virtual void KickSaveUser(uint64_t) {}
  virtual void OnRoomChanged(const Network::Events::RoomChanged&) {}
  virtual void OnUserEnter(const Network::Events::RoomUserEnter&) {}
  virtual void OnUserExit(const Network::Events::RoomUserExit&) {}
  virtual void OnGiftsReceived(const Network::Events::GiftsReceived&) {}
  virtual void OnPlayerInventoryActivated(const Network::Events::InventoryActivated&) {}
  virtual void OnPlayerInventoryDeactivated(const Network::Events::InventoryDeactivated&) {}
  virtual void OnFreeGiftDeactivated(const Network::Events::FreeGiftDeactivated&) {}
  virtual void OnJoinFriendQueueExit(const Network::Events::QueueExit&) {}
  virtual void OnVipVorlLimitReached(const Network::Events::VipVorlLimit&) {}
  virtual void OnRobberStealing(const Network::Events::RobberStealing&) {}
  virtual void OnRoundStarted(const Network::Events::RoomStarted&) {}
  virtual void OnRoundSpinned(const Network::Events::RoomSpinned&) {}
  virtual void OnPlayerAnswered(const Network::Events::RoomAnswered&) {}
  virtual void OnPlayerIncrementChance(const Network::Events::RoomIncrementChance&) {}
  virtual void OnPlayerUpdateLeaguePoints(const Network::Events::RoomUpdateLeaguePoints&) {}
  virtual void OnPlayerUpdateContestPoints(const Network::Events::ContestPoints&) {}
  virtual void OnGiftsSent(uint64_t, const std::vector<GiftPack>&) {}
  virtual void OnChatMessage(const Network::Events::ChatNew&) {}
  virtual void OnQuizChatMessage(const Network::Events::RoomChatQuiz&) {}
  virtual void OnTopicChatMessage(const Network::Events::RoomChatTopic&) {}
  virtual void OnShortProfileUpdated(const ShortProfile&) {}

  // A game's own room screen: the same routines, the room state's transport listeners.
  engine::Routine EnterGameRoom(State state, RoomPlayTypeEnum playType) override;
  engine::Routine LeaveGameRoom(State state, bool now) override;
  void ResumeGameRoom() override { ResumeRoom(); }
  // Goes through the virtual method: in a room that does not override ReloadCurrentRoom the reload
  // ends at once and leaves the state untouched.
  engine::Routine ReloadGameRoom(State state) override { return ReloadCurrentRoom(std::move(state)); }
  void AddRoomTransportListener(IRoomTransportEvents* listener) override;
  void RemoveRoomTransportListener(IRoomTransportEvents* listener) override;

  RoomState* roomState() const { return _roomState; }

 protected:
  RoomState* _roomState = nullptr;
};

}  // namespace Vorl
