/*
 * Declares abstract callback interfaces, split by subject so that a feature implements only the
 * groups it needs. Nearly all callbacks are pure virtual, so a new one must be added to each
 * implementing class. Arguments passed by reference are good for the duration of the call; a
 * listener copies what it keeps.
 */
#pragma once
// The listener interfaces through which room features learn what happens at the table; each kind
// is kept in a ListenerSet (core/reactive/ListenerSet.h).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ListenerSet.h"
#include "net/records/RoomStateRecords.h"

namespace Vorl {

// Forward declarations are enough here because these types appear only behind references, vectors
// taken by reference and shared pointers. An implementer that reads their members includes the
// full definitions.
struct ChatMessageData;
struct TopicMessageData;
struct ChatGiftMessageData;
struct GiftReceiver;
class ShortProfile;
namespace Config {
struct RoomMusicVideoQueueInfo;
}

class Player;
struct QuizMessageData;

class IRoomTransportEvents {
 public:
  virtual ~IRoomTransportEvents() = default;
  // Five plain int arguments stand in a row, so a swapped pair still compiles; keep the order the
  // same in callers and overrides.
  virtual void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int timeoutChance, int timeoutSpinning,
                           int timeoutAnswer, int timeoutAfterAnswer, int bottleId, bool isResuming,
                           const std::string& roomLabel, int roomPlayType) = 0;
  virtual void OnRoomExit() = 0;
  // Copying the shared pointer keeps the player alive after the call; the reference alone does
  // not.
  virtual void OnUserEnter(int position, const std::shared_ptr<Player>& player) = 0;
  virtual void OnUserExit(int position, const std::shared_ptr<Player>& player) = 0;
};

class IRoomQueueEvents {
 public:
  virtual ~IRoomQueueEvents() = default;
  virtual void OnPlayerEnterQueueToJoinAFriend() = 0;
  virtual void OnPlayerExitQueueToJoinAFriend() = 0;
};

// OnChatMessageSent has an empty body, so a listener may leave it out; the other callbacks must be
// implemented.
class IChatEvents {
 public:
  virtual ~IChatEvents() = default;
  virtual void OnChatInitialized(const std::vector<ChatMessageData>& messages) = 0;
  virtual void OnNewChatMessage(const ChatMessageData& message) = 0;
  virtual void OnIncorrectChatMessage(const ChatMessageData& message, bool isImage) = 0;
  // The server accepted the own line whose echo this is.
  virtual void OnChatMessageSent(const ChatMessageData&) {}
  virtual void OnNewQuizChatMessage(const QuizMessageData& message) = 0;
  virtual void OnNewTopicChatMessage(const TopicMessageData& message) = 0;
  virtual void OnRoomBackgroundChangeChatMessage(const ShortProfile& profile) = 0;
  virtual void OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo& dataVideoData) = 0;
};

class IRoomLoopEvents {
 public:
  virtual ~IRoomLoopEvents() = default;
  virtual void OnRoundStarted() = 0;
  virtual void OnChanceTimeout() = 0;
  virtual void OnRoundSpinBottle() = 0;
  virtual void OnRoundSpinEnd() = 0;
  virtual void OnRoundFinished() = 0;
  virtual void OnRoundAnsweringEnd() = 0;
  // The answering player is given by position, not by user id.
  virtual void OnRoundPlayerAnswered(int position, PlayerAnswer answer) = 0;
};

class IRoomKickEvents {
 public:
  virtual ~IRoomKickEvents() = default;
  // Seat positions of the kicker (-1 when the kicker is not seated) and of the kicked player.
  virtual void OnUserKick(int senderId, int receiverId, bool isGoldenKick) = 0;
  virtual void OnUserKickSaved(int position) = 0;
};

class IRoomGiftsEvents {
 public:
  virtual ~IRoomGiftsEvents() = default;
  // senderId is 64 bits wide here, like ShortProfile::userId, while the senderId of OnUserKick is
  // a seat position; the two must not be mixed.
  virtual void OnGiftsReceived(uint64_t senderId, const std::shared_ptr<ShortProfile>& sender,
                               const std::vector<GiftReceiver>& receivers,
                               const std::vector<ChatGiftMessageData>& adminMessages) = 0;
  virtual void OnFreeGiftDeactivated(int position) = 0;
};

class IRoomUserEvents {
 public:
  virtual ~IRoomUserEvents() = default;
  virtual void OnSpinningUserChanged(int position, const std::shared_ptr<Player>& player) = 0;
  virtual void OnSpinnedToUserChanged(int position, const std::shared_ptr<Player>& player) = 0;
  virtual void OnUserIncrementChance(int position, int percent) = 0;
  virtual void OnUserMatchChanged(int position) = 0;
};

class IRoomDecorEvents {
 public:
  virtual ~IRoomDecorEvents() = default;
  virtual void OnBackgroundChanged(int backgroundId) = 0;
};

}  // namespace Vorl
