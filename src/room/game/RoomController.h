#pragma once
// The backend-facing side of the bottle room: enters, searches, changes, reloads and leaves
// rooms, sends answers, chances, kicks, chat lines and robbers, and routes the room's pushes,
// after its room check, to the room state, the round loop and the kick and decor controllers.

#include <memory>
#include <string>

#include "core/reactive/WaitCallback.h"
#include "room/game/IRoomController.h"
#include "room/game/RoomKickController.h"
#include "room/game/RoomUiHooks.h"

namespace Vorl {

class PlayerStats;
class UserPresenceController;
namespace Network {
class BackendConnection;
namespace Events {
struct FreeLeagueGiftDeactivated;
struct FakePositiveAnswerStatus;
struct RoomExitToMeta;
struct UserOnlineCheck;
struct RoomMusicVideoPlay;
}  // namespace Events
struct RoomChange;
struct RoomExit;
}  // namespace Network

// What the composition root hands the room controller.
struct RoomControllerDependencies {
  RoomState* roomState = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  PlayerStats* playerStats = nullptr;
  UserPresenceController* userPresenceController = nullptr;
  RoomUiHooks ui;
};

class RoomController : public IRoomController {
 public:
  RoomController();
  ~RoomController() override;

  // Registers the push listeners; they stay until the controller goes.
  void SetupDependencies(RoomControllerDependencies dependencies);

  engine::Routine InitializeRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) override;
  engine::Routine ReloadCurrentRoom(State state) override;
  engine::Routine SearchRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) override;
  engine::Routine ChangeRoom(State state, bool isForeign, bool isVoice, RoomPlayTypeEnum roomPlayType) override;
  engine::Routine JoinFriend(State state, uint64_t friendId) override;
  engine::Routine RemoveFromQueue(State state) override;
  engine::Routine ExitRoom(State state, bool now, RoomExitReasonType reasonType) override;
  engine::Routine SendChat(SendChatParameters parameters) override;
  engine::Routine InitializeChat(State state) override;
  engine::Routine IncrementChance(State state) override;
  engine::Routine KickUser(State state, uint64_t userId) override;
  engine::Routine KickSaveUser(State state, uint64_t userId) override;
  engine::Routine SendRobber(State state, uint64_t userId) override;
  void ResumeRoom() override;
  void AnswerMePlayer(PlayerAnswer answer) override;

  void OnRoomChanged(const Network::Events::RoomChanged& event) override;
  void OnUserEnter(const Network::Events::RoomUserEnter& event) override;
  void OnUserExit(const Network::Events::RoomUserExit& event) override;
  void OnGiftsReceived(const Network::Events::GiftsReceived& event) override;
  void OnPlayerInventoryActivated(const Network::Events::InventoryActivated& event) override;
  void OnPlayerInventoryDeactivated(const Network::Events::InventoryDeactivated& event) override;
  void OnFreeGiftDeactivated(const Network::Events::FreeGiftDeactivated& event) override;
  void OnJoinFriendQueueExit(const Network::Events::QueueExit& event) override;
  void OnVipVorlLimitReached(const Network::Events::VipVorlLimit& event) override;
  void OnRobberStealing(const Network::Events::RobberStealing& event) override;
  void OnRoundStarted(const Network::Events::RoomStarted& event) override;
  void OnRoundSpinned(const Network::Events::RoomSpinned& event) override;
  void OnPlayerAnswered(const Network::Events::RoomAnswered& event) override;
  void OnPlayerIncrementChance(const Network::Events::RoomIncrementChance& event) override;
  void OnPlayerUpdateLeaguePoints(const Network::Events::RoomUpdateLeaguePoints& event) override;
  void OnPlayerUpdateContestPoints(const Network::Events::ContestPoints& event) override;
  void OnChatMessage(const Network::Events::ChatNew& event) override;
  void OnQuizChatMessage(const Network::Events::RoomChatQuiz& event) override;
  void OnTopicChatMessage(const Network::Events::RoomChatTopic& event) override;
  void OnShortProfileUpdated(const ShortProfile& profile) override;

  void OnRoomChange(const Network::RoomChange& event);
  void OnRoomExit(const Network::RoomExit& event);
  void OnFreeLeagueGiftDeactivated(const Network::Events::FreeLeagueGiftDeactivated& event);
  void OnFakePositiveAnswerStatus(const Network::Events::FakePositiveAnswerStatus& event);
  void OnRoomExitToMeta(const Network::Events::RoomExitToMeta& event);
  void OnUserOnlineCheck(const Network::Events::UserOnlineCheck& event);
  void OnMusicVideoPlayed(const Network::Events::RoomMusicVideoPlay& event);
  void OnGoldenKickCountChanged(int count);

  void UpdateRoomLabelText(const std::string& text);
  bool IsRoomCorrect(int roomId) const;
  // False after leaving a room until the next one is announced: the pushes of a table that carry
  // no room id are then the left table's.
  bool IsInRoom() const;

  // How long an entry after a room search waits for the server's room change.
  double roomChangeTimeoutSeconds = 30;

  RoomKickController& roomKickController() { return _roomKickController; }
  RoomDecorController& roomDecorController() { return _roomDecorController; }
  bool verboseLogging() const { return _verboseLogging; }
  // The pending room entry's wait (none when no entry waits for a room change).
  const Merovint::Utils::WaitCallbackPtr& roomChangeWaitingCb() const { return _roomChangeWaitingCb; }

 private:
  void Log(const std::string& text) const;
  void OnRoomGetted(const std::shared_ptr<RoomStartState>& snapshot);
  // Fetches the changed room's snapshot; a room change announced while a fetch runs is fetched
  // once more after it, so a burst of announcements costs two requests, not one each.
  void RequestChangedRoom(bool isVoice, int roomPlayType);
  struct ChangedRoomFetch;
  engine::Routine FetchChangedRoom(std::shared_ptr<ChangedRoomFetch> fetch);
  // Searches a room and waits for the server's room change; a failure is left on `state`.
  engine::Routine SearchAndAwaitRoomChange(State state, Merovint::Utils::WaitCallbackPtr waiting, bool isVoice,
                                           RoomPlayTypeEnum roomPlayType);
  void RegisterPushes();
  void UnregisterPushes();

  Merovint::Utils::WaitCallbackPtr _roomChangeWaitingCb;
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  bool _verboseLogging = true;
  UserPresenceController* _userPresenceController = nullptr;
  RoomUiHooks _ui;
  RoomDecorController _roomDecorController;
  RoomKickController _roomKickController;
  std::shared_ptr<ChangedRoomFetch> _changedRoomFetch;
  bool _registered = false;
  // Dropped from late callbacks once the controller is gone.
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
