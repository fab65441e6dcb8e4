#pragma once
// The backend side of the speakers rooms: the room's twelve pushes, the room state and the
// requests, loading rooms and the room list, searching a room, the in-room actions, and leaving
// (by the player, by a removal push, at logout).

#include "core/utils/common/RecentAsks.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "core/mapping/FileVorl.h"
#include "engine/loop/Signal.h"
#include "ui/framework/SpeakersRoomNotices.h"
#include "games/voice_rooms/CreateEditSpeakersRoomData.h"
#include "net/records/SendChatParameters.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/RoomLabelSending.h"
#include "ui/framework/SpeakersRoomNotices.h"

namespace Vorl {

class PlayerStats;
class ShortProfile;
class VoiceGameController;
namespace Network {
class BackendConnection;
struct SpeakersRoomAddIconResponse;
struct SpeakersRoomEditResponse;
namespace Events {
struct SpeakersRoomUserEnter;
struct SpeakersRoomUserExit;
struct SpeakersRoomChatNew;
struct SpeakersRoomUpdateRoomPoint;
struct SpeakersRoomUpdateSlot;
struct SpeakersRoomSlotUse;
struct GiftsReceived;
struct FreeGiftDeactivated;
struct SpeakersRoomUpdateAdminMessage;
struct SpeakersRoomDeleteMessage;
struct SpeakersRoomInvite;
struct SpeakersRoomOwnerEnter;
}  // namespace Events
}  // namespace Network
namespace VoiceRooms {
class IVoiceRoom;
class SpeakersRoomNetService;
class SpeakersRoomState;
}  // namespace VoiceRooms

class SpeakersRoomController final : public UI::IRoomLabelSending, public ISpeakersRoomExit {
 public:
  static constexpr const char* fromSpeakersRoom = "fromSpeakersRoom";

  SpeakersRoomController();
  ~SpeakersRoomController();

  void SetupDependencies(Network::BackendConnection* backendConnection, VoiceRooms::IVoiceRoom* voiceRoom, PlayerStats* playerStats,
                         VoiceGameController* voiceGameController, ISpeakersRoomWatch* popupsController,
                         ISpeakersRoomToasts* inGameNotificationController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  VoiceRooms::IVoiceRoom* voiceRoom() const { return _voiceRoom; }
  PlayerStats* playerStats() const { return _playerStats; }
  VoiceGameController* voiceGameController() const { return _voiceGameController; }
  ISpeakersRoomWatch* popupsController() const { return _popupsController; }
  ISpeakersRoomToasts* inGameNotificationController() const { return _inGameNotificationController; }
  VoiceRooms::SpeakersRoomState* roomState() const { return _roomState.get(); }
  VoiceRooms::SpeakersRoomNetService* netService() const { return _netService.get(); }
  const std::vector<Config::SpeakersRoomShort>& roomList() const { return _roomList; }

  // At every options load: the pushes are listened to once, and only while the module is on.
  void Initialize();
  void Clear();
  // The account's room, voice channel and permission wait end with its session.
  void ClearForLogout();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  bool listening() const { return _listening; }

  // Task routines on the caller's state: completed on success, cancelled otherwise.
  engine::Routine LoadRoom(Merovint::Utils::ProgressStatePtr state, int32_t roomId);
  engine::Routine ReloadRoom(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetRoomList(Merovint::Utils::ProgressStatePtr state);
  engine::Routine ChatSend(Merovint::Utils::ProgressStatePtr state, SendChatParameters parameters);
  // Flips the room's favourite mark at once; a failed request flips it back.
  engine::Routine SetFavorite(Merovint::Utils::ProgressStatePtr state);

  // Fire-and-forget actions.
  void SetSpeaker(uint64_t userId, int32_t slotPosition);
  void SetAdminMessage(const std::string& text, std::function<void(const std::string&)> onFailed = {});
  // The owner's message to the listeners, sent from the room message dialog.
  void SendRoomLabel(const std::string& text, std::function<void(const std::string&)> onRefused = {}) override {
    SetAdminMessage(text, std::move(onRefused));
  }
  void KickFromRoom(uint64_t userId);
  void KickFromRoomWithBan(uint64_t userId);
  // The caller has toggled the flag on `slot` already; `onFailed` may undo it.
  void UpdateSlot(const Config::VoiceSlot& slot, std::function<void()> onFailed = nullptr);
  // Asks the server to take a chat line back (the owner's, or the player's own); the line leaves
  // the chat on the server's push. The state fails when the server refused or did not answer.
  engine::Routine DeleteRoomChatMessage(Merovint::Utils::ProgressStatePtr state, std::string msg, uint64_t userId);
  // Uploads a room icon; `onComplete` gets the answer (its `errorCode` empty on success).
  void AddIcon(Network::FileVorl data, std::function<void(const Network::SpeakersRoomAddIconResponse&)> onComplete,
               std::function<void(const std::string&)> onFailed = nullptr);
  // Creates (`roomId` 0) or edits a room; `onComplete` gets the answer, whose `error` the caller
  // reads. A second call while one is on its way is dropped: a paid creation goes once.
  void CreateEditRoom(CreateEditSpeakersRoomData data, std::function<void(const Network::SpeakersRoomEditResponse&)> onComplete,
                      std::function<void(const std::string&)> onFailed = nullptr);
  bool isEditingRoom() const { return _editingRoom; }
  // Loads the friends online and offers them in the friend list; a press invites one. Without
  // the player's contacts, or when the list fails to load, nothing opens; `state` completes.
  engine::Routine InviteFriend(Merovint::Utils::ProgressStatePtr state);
  // Invites the friend pressed in the friend list.
  void OnInviteFriendUserPressed(const ShortProfile& profile);

  void ExitRoomRequest(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed);
  // The exit request on `state`: cancelled when the answer is missing or not a success.
  engine::Routine ExitRoomAsync(Merovint::Utils::ProgressStatePtr state);
  // Searches a speakers room from a place and opens it (or the room list when none is found).
  void SearchSpeakersRoom(const std::string& placeFrom, std::function<void()> onCompleted = nullptr);
  // The places searches came from, oldest first.
  ::Vorl::Utils::RecentAsks<std::string> searches;

  // Leaves the active room: another screen than the room's goes to the room list first, the
  // voice channel is left, the room cleared, and the server told once.
  void ExitRoom() override;
  void ForceChangeScreen();
  // The popups' round watcher of the speakers room, while a room shows.
  void StartRoomWatch();
  void StopRoomWatch();
  // Names the screen on show; the facade answers it.
  std::function<std::string()> currentScreenName;

  // The invitation and owner-entered notices, for the toasts.
  engine::Signal<const Network::Events::SpeakersRoomInvite&> onSpeakersRoomInvite;
  engine::Signal<const Network::Events::SpeakersRoomOwnerEnter&> onSpeakersRoomOwnerEnter;

  // Push handlers.
  void OnUserEnter(const Network::Events::SpeakersRoomUserEnter& event);
  void OnUserExit(const Network::Events::SpeakersRoomUserExit& event);
  void OnChatNew(const Network::Events::SpeakersRoomChatNew& event);
  void OnUpdateRoomPoint(const Network::Events::SpeakersRoomUpdateRoomPoint& event);
  void OnUpdateSlot(const Network::Events::SpeakersRoomUpdateSlot& event);
  void OnSlotUse(const Network::Events::SpeakersRoomSlotUse& event);
  void OnGiftReceived(const Network::Events::GiftsReceived& event);
  void OnFreeGiftDeactivated(const Network::Events::FreeGiftDeactivated& event);
  void OnUpdateAdminMessage(const Network::Events::SpeakersRoomUpdateAdminMessage& event);
  void OnDeleteMessage(const Network::Events::SpeakersRoomDeleteMessage& event);
  void OnSpeakersRoomInvite(const Network::Events::SpeakersRoomInvite& event);
  void OnSpeakersRoomOwnerEnter(const Network::Events::SpeakersRoomOwnerEnter& event);

 private:
  void SubscribeEvents();
  void UnsubscribeEvents();
  void OnSpeakersRoomSearchComplete(int32_t roomId, const std::string& placeFrom);
  void OnSpeakersRoomSearchFailed(const std::string& error);
  void BindState();

  Network::BackendConnection* _backendConnection = nullptr;
  VoiceRooms::IVoiceRoom* _voiceRoom = nullptr;
  PlayerStats* _playerStats = nullptr;
  VoiceGameController* _voiceGameController = nullptr;
  bool _editingRoom = false;
  ISpeakersRoomWatch* _popupsController = nullptr;
  ISpeakersRoomToasts* _inGameNotificationController = nullptr;
  std::unique_ptr<VoiceRooms::SpeakersRoomNetService> _netService;
  std::unique_ptr<VoiceRooms::SpeakersRoomState> _roomState;
  std::vector<Config::SpeakersRoomShort> _roomList;
  bool _listening = false;
  // One room-list load at a time; a later load supersedes the answer of an earlier one.
  uint64_t _roomListLoad = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
