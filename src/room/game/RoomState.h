#pragma once
// The one model of the room the own player sits in: the room id, owner and label, the seats with
// their players, the snapshot the server sent, the round machinery, and the listener sets through
// which every room feature learns what happens at the table. The room controllers are its only
// writers; it never sends a request. A component of the boot object; main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/common/ReadOnlySingletonComponent.h"
#include "engine/loop/Routine.h"
#include "net/records/GoodsRecords.h"
#include "data/player/IRoomPresence.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/RoomStateRecords.h"
#include "room/game/Player.h"
#include "data/player/RoomListeners.h"
#include "room/game/RoomLoopContainer.h"
#include "room/game/RoomUserEventsContainer.h"

namespace Vorl {

class PlayerStats;
class RoomStateReadOnly;
class ToDLoopContainer;
class SpyLoopContainer;
namespace Network {
class ChannelFactory;
class AChannelData;
}  // namespace Network

enum class FreeGiftType { Newbie = 0, League = 1 };

class RoomState : public Merovint::Utils::ReadOnlySingletonComponent<RoomState, RoomStateReadOnly>, public IRoomPresence {
 public:
  static constexpr int POSITIONS_COUNT = 12;

  RoomState();
  ~RoomState() override;

  int roomId = 0;
  std::optional<uint64_t> ownerId;
  std::string roomLabelText;
  // False from an announced room change until the next snapshot, and outside rooms: seat and
  // round events wait. The room id is 0 outside rooms.
  bool isRoomReady = false;
  uint64_t refUserId = 0;
  // Indexed by seat position; an empty seat is a null entry.
  std::vector<std::shared_ptr<Player>> players;
  bool isTutorial = false;
  bool verboseLogging = true;

  void SetupDependencies(PlayerStats* playerStats, Network::ChannelFactory* channelFactory);

  // ---- Derived
  const std::shared_ptr<Player>& spinningPlayer() const { return _roomUserEventsContainer->spinningPlayer(); }
  const std::shared_ptr<Player>& spinnedToPlayer() const { return _roomUserEventsContainer->spinnedToPlayer(); }
  int mutualVorlAnimationId() const { return _roomUserEventsContainer->mutualVorlAnimationId; }
  int moveCenterAnimationId() const { return _roomUserEventsContainer->moveCenterAnimationId; }
  RoundState& roundState() { return _roomLoopContainer->roundState; }
  RoomLoopContainer& roomLoopContainer() { return *_roomLoopContainer; }
  RoomUserEventsContainer& roomUserEventsContainer() { return *_roomUserEventsContainer; }
  ToDLoopContainer& toDLoopContainer() { return *_toDLoopContainer; }
  SpyLoopContainer& spyLoopContainer() { return *_spyLoopContainer; }
  const std::shared_ptr<const RoomStartState>& roomStartState() const { return _roomStartState; }
  bool isVoiceRoom() const { return _roomStartState && _roomStartState->voiceCommunication != nullptr; }
  bool isTodRoom() const { return _roomStartState && _roomStartState->roomPlayType == 1; }
  bool isMusicRoom() const { return _roomStartState && _roomStartState->isMusicRoom; }
  RoomPlayTypeEnum roomPlayType() const;
  std::string channelName() const { return _roomStartState ? _roomStartState->channelName : std::string(); }
  std::shared_ptr<Config::ChatAdminMessagesConfig> adminMessagesConfig() const {
    return _roomStartState ? _roomStartState->adminMessages : nullptr;
  }
  bool isGiftSpeedDecrease() const { return _roomStartState && _roomStartState->isGiftSpeedDecrease; }
  bool isRoundLoopRunning() const;

  // ---- Listeners
  void AddRoomLoopEventsDelegate(IRoomLoopEvents* l) { _roomLoopContainer->AddRoomLoopEventsDelegate(l); }
  void RemoveRoomLoopEventsDelegate(IRoomLoopEvents* l) { _roomLoopContainer->RemoveRoomLoopEventsDelegate(l); }
  void AddRoomUserEventsDelegate(IRoomUserEvents* l) { _roomUserEventsContainer->AddRoomUserEventsDelegate(l); }
  void RemoveRoomUserEventsDelegate(IRoomUserEvents* l) { _roomUserEventsContainer->RemoveRoomUserEventsDelegate(l); }
  void AddRoomGiftsEventsDelegate(IRoomGiftsEvents* l) { _roomGiftsEvents.Add(l); }
  void RemoveRoomGiftsEventsDelegate(IRoomGiftsEvents* l) { _roomGiftsEvents.Remove(l); }
  void AddRoomQueueEventsDelegate(IRoomQueueEvents* l) { _roomQueueEvents.Add(l); }
  void RemoveRoomQueueEventsDelegate(IRoomQueueEvents* l) { _roomQueueEvents.Remove(l); }
  void AddChatEventsDelegate(IChatEvents* l) { _chatEvents.Add(l); }
  void RemoveChatEventsDelegate(IChatEvents* l) { _chatEvents.Remove(l); }
  void AddKickEventsDelegate(IRoomKickEvents* l) { _kickEvents.Add(l); }
  void RemoveKickEventsDelegate(IRoomKickEvents* l) { _kickEvents.Remove(l); }
  void AddTransportEventsDelegate(IRoomTransportEvents* l) { _transportEvents.Add(l); }
  void RemoveTransportEventsDelegate(IRoomTransportEvents* l) { _transportEvents.Remove(l); }
  void AddDecorEventsDelegate(IRoomDecorEvents* l) { _decorEvents.Add(l); }
  void RemoveDecorEventsDelegate(IRoomDecorEvents* l) { _decorEvents.Remove(l); }

  // ---- Room life cycle
  void InitializeRoom(std::shared_ptr<const RoomStartState> data, bool isTutorial, bool isResuming);
  void ResumeRoom();
  void OnRoomChanged(int newRoomId);
  void OnUserEnter(std::shared_ptr<Profile> user, int position);
  void OnUserExit(uint64_t userId);
  void OnRoomExit();
  // Logout: the table is left and everything of it forgotten (seats, owner, label, snapshot), so
  // the next account starts outside rooms with nothing of the last one's.
  void Reset();
  std::shared_ptr<Player> FindUserPlayer(uint64_t userId) const;
  void UpdateUserProfile() override;
  void UpdateRoomLabelText(const std::string& msg) { roomLabelText = msg; }
  void SetRefUserId(uint64_t userId) { refUserId = userId; }
  // The answer wait of the round loop: ends one frame after both round players answered, or
  // when `answersEstimateTime` seconds of frame time have passed.
  engine::Routine WaitAnswersAndTimeout(float answersEstimateTime);
  void TryConnectChannel();
  void OnConnectedChannel(const std::shared_ptr<Network::AChannelData>& channelData);

  // ---- Relays
  void OnPlayerUpdateLeaguePoints(int roomId, uint64_t points, uint64_t tourPoints, uint64_t userId);
  void OnRobberStealing(uint64_t senderId, uint64_t receiverId);
  void OnGiftsReceived(uint64_t senderId, const std::shared_ptr<ShortProfile>& sender, const std::vector<GiftReceiver>& receivers,
                       const std::vector<ChatGiftMessageData>& adminMessages);
  void OnFreeGiftDeactivated(uint64_t receiverId, uint64_t senderId, FreeGiftType giftType);
  void OnInventoryActivated(uint64_t userId, const ExpiredGood& good);
  void OnInventoryDeactivated(uint64_t userId, Artifact::Type artifact);
  void OnPlayerUpdateContestPoints(uint64_t userId, uint64_t contestPoints);
  void OnProfileUpdated(const ShortProfile& profile);
  void OnJoinFriendQueueExit();
  void OnPlayerEnterQueueToJoinAFriend();
  void OnChatInitialized(const std::vector<ChatMessageData>& messages);
  void OnChatMessage(const ChatMessageData& message);
  void OnIncorrectChatMessage(const ChatMessageData& message, bool isImage);
  void OnChatMessageSent(const ChatMessageData& echo);
  void OnQuizChatMessage(const QuizMessageData& message);
  void OnTopicChatMessage(const TopicMessageData& message);
  void OnRoomBackgroundChangeMessage(const ShortProfile& profile);
  void OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo& videoData);

  // ---- Kicks and decor
  void OnPlayerKicked(uint64_t senderId, uint64_t receiverId, bool isGoldenKick);
  void OnPlayerKickSaved(uint64_t senderId, uint64_t receiverId);
  void DispatchDecorEvents(int backgroundId);

  // The snapshot's settings, or the local room's when a snapshot carries none.
  static const RoomStartState::GameSettings& SettingsOf(const RoomStartState& data);
  // Settings of a locally made room: 7, 3, 7 and 3 seconds.
  static RoomStartState::GameSettings LocalSettings();
  // A locally made snapshot: empty round and chat line, 12 seats, room 0.
  static std::shared_ptr<RoomStartState> LocalSnapshot(const RoomStartState::GameSettings& settings,
                                                       const std::vector<std::shared_ptr<Profile>>& players);

  void LogVerbose(const std::string& text) const;
  PlayerStats* playerStats() const { return _playerStats; }
  // 0 while the own profile is not loaded.
  uint64_t OwnUserId() const override;
  int CurrentRoomId() const override { return roomId; }
  bool IsTutorialRoom() const override { return isTutorial; }
  bool IsSpyRoom() const override { return roomPlayType() == RoomPlayTypeEnum::spyRoom; }
  bool IsToDRoom() const override { return isTodRoom(); }
  std::shared_ptr<Profile> SeatedProfile(uint64_t userId) const override;
  std::vector<std::shared_ptr<Profile>> SeatProfiles() const override;
  void ReconnectGameChannel() override { TryConnectChannel(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  std::shared_ptr<Profile> OwnProfileObject() const;
  void StopRoundLoop();

  std::unique_ptr<RoomUserEventsContainer> _roomUserEventsContainer;
  std::unique_ptr<RoomLoopContainer> _roomLoopContainer;
  std::unique_ptr<ToDLoopContainer> _toDLoopContainer;
  std::unique_ptr<SpyLoopContainer> _spyLoopContainer;
  ListenerSet<IRoomTransportEvents> _transportEvents;
  ListenerSet<IRoomDecorEvents> _decorEvents;
  ListenerSet<IRoomKickEvents> _kickEvents;
  ListenerSet<IChatEvents> _chatEvents;
  ListenerSet<IRoomQueueEvents> _roomQueueEvents;
  ListenerSet<IRoomGiftsEvents> _roomGiftsEvents;
  std::shared_ptr<const RoomStartState> _roomStartState;
  PlayerStats* _playerStats = nullptr;
  engine::RoutineHandle _roomLoopRoutine;
  Network::ChannelFactory* _channelFactory = nullptr;
};

class RoomEventsDelegateAdaptor;

// What every feature other than the room controllers reads of the room.
class RoomStateReadOnly {
 public:
  explicit RoomStateReadOnly(engine::Weak<RoomState> state);
  ~RoomStateReadOnly();

  int roomId() const;
  std::optional<uint64_t> ownerId() const;
  bool isTutorial() const;
  bool isTodRoom() const;
  bool isMusicRoom() const;
  bool isVoiceRoom() const;
  RoomPlayTypeEnum roomPlayType() const;
  RoomEventsDelegateAdaptor& roomEventsDelegateAdaptor() { return *_adaptor; }
  // A new list on every read, one entry per seat (invalid for an empty seat); none without seats.
  std::optional<std::vector<PlayerReadOnly>> players() const;
  const RoundState* roundState() const;
  PlayerReadOnly spinningPlayer() const;
  PlayerReadOnly spinnedToPlayer() const;

 private:
  engine::Weak<RoomState> _state;
  std::unique_ptr<RoomEventsDelegateAdaptor> _adaptor;
};

}  // namespace Vorl
