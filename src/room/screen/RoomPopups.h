#pragma once
// Room events that reach the player outside the table: the partner of the round (a notice of the
// player who spins to the chosen one and the other way round), the partner's answer handed to
// that notice, a chat line addressed to the player, leaving the join-a-friend queue, and a
// truth-or-dare room opened for the player. The seat list is its own copy, kept from the
// transport events; between a room exit and the next entry it keeps the old seats. Sends nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/room_games/PartyLoopContainers.h"
#include "data/player/RoomListeners.h"

namespace Vorl {
class InGameNotificationController;
class PlayerStats;
class Profile;
class RoomState;
}  // namespace Vorl

namespace Vorl::Room {

// The seats as the transport events left them; a free seat holds none.
class RoomSeatCopy {
 public:
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players) { _players = players; }
  void OnUserEnter(int position, const std::shared_ptr<Player>& player);
  void OnUserExit(int position);
  // The player at `position`: none for a free seat and for a position outside the list.
  std::shared_ptr<Player> At(int position) const;
  const std::vector<std::shared_ptr<Player>>& players() const { return _players; }

 private:
  std::vector<std::shared_ptr<Player>> _players;
};

// The signed-in player's id; 0 while there is no profile.
uint64_t SignedInUserId(PlayerStats* stats);
// The seat's player is the given user (never for user 0).
bool Holds(const std::shared_ptr<Player>& player, uint64_t userId);

class RoomPopups : public IRoomLoopEvents,
                   public IRoomTransportEvents,
                   public IChatEvents,
                   public IRoomQueueEvents,
                   public IToDNotificationEvents {
 public:
  // Registers itself with the room state at once; Dispose takes every registration back.
  RoomPopups(InGameNotificationController* inGameNotificationController, RoomState* roomState, PlayerStats* playerStats);
  ~RoomPopups() override;
  RoomPopups(const RoomPopups&) = delete;
  RoomPopups& operator=(const RoomPopups&) = delete;
  void Dispose();

  float answersTimeout() const { return _answersTimeout; }
  const std::vector<std::shared_ptr<Player>>& players() const { return _players.players(); }

  // ---- Round loop
  void OnRoundStarted() override {}
  void OnChanceTimeout() override {}
  void OnRoundSpinBottle() override;
  void OnRoundSpinEnd() override {}
  void OnRoundFinished() override {}
  void OnRoundAnsweringEnd() override {}
  void OnRoundPlayerAnswered(int position, PlayerAnswer answer) override;

  // ---- Transport
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int timeoutChance, int timeoutSpinning,
                   int timeoutAnswer, int timeoutAfterAnswer, int bottleId, bool isResuming, const std::string& roomLabel,
                   int roomPlayType) override;
  void OnRoomExit() override {}
  void OnUserEnter(int position, const std::shared_ptr<Player>& player) override { _players.OnUserEnter(position, player); }
  void OnUserExit(int position, const std::shared_ptr<Player>&) override { _players.OnUserExit(position); }

  // ---- Chat
  void OnChatInitialized(const std::vector<ChatMessageData>&) override {}
  void OnNewChatMessage(const ChatMessageData& message) override;
  void OnIncorrectChatMessage(const ChatMessageData&, bool) override {}
  void OnNewQuizChatMessage(const QuizMessageData&) override {}
  void OnNewTopicChatMessage(const TopicMessageData&) override {}
  void OnRoomBackgroundChangeChatMessage(const ShortProfile&) override {}
  void OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo&) override {}

  // ---- Join queue
  void OnPlayerEnterQueueToJoinAFriend() override {}
  void OnPlayerExitQueueToJoinAFriend() override;

  // ---- Truth-or-dare notices
  void OnTodOpenRoom(ToDTypeEnum choice) override;

 private:
  // The signed-in player's id; 0 while there is no profile.
  uint64_t OwnUserId() const;
  std::shared_ptr<Player> Spinning() const;
  std::shared_ptr<Player> Chosen() const;
  void RoundPartnerNotice(const std::shared_ptr<Player>& partner) const;

  InGameNotificationController* _inGameNotificationController;
  // The room state may go first (the app shutting down): a gone one is not touched.
  engine::Weak<RoomState> _roomState;
  PlayerStats* _playerStats;
  RoomSeatCopy _players;
  float _answersTimeout = 0;
  bool _registered = false;
};

}  // namespace Vorl::Room
