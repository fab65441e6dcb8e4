#pragma once
// The listener interfaces through which room features learn what happens at the table, and the
// set that keeps each kind of listener.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RoomStateRecords.h"

namespace Vorl {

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
  virtual void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int timeoutChance, int timeoutSpinning,
                           int timeoutAnswer, int timeoutAfterAnswer, int bottleId, bool isResuming,
                           const std::string& roomLabel, int roomPlayType) = 0;
  virtual void OnRoomExit() = 0;
  virtual void OnUserEnter(int position, const std::shared_ptr<Player>& player) = 0;
  virtual void OnUserExit(int position, const std::shared_ptr<Player>& player) = 0;
};

class IRoomQueueEvents {
 public:
  virtual ~IRoomQueueEvents() = default;
  virtual void OnPlayerEnterQueueToJoinAFriend() = 0;
  virtual void OnPlayerExitQueueToJoinAFriend() = 0;
};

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

// A set of listeners called in the order of addition. A listener added twice is kept once; a
// removed listener leaves a gap that the next added listener takes. Listeners are borrowed: each
// removes itself before it goes. Calls walk the slots present when they began, so a listener that
// adds or removes listeners meanwhile never invalidates the walk.
template <class T>
class ListenerSet {
 public:
  void Add(T* listener) {
    if (!listener || Contains(listener)) return;
    auto gap = std::find(_slots.begin(), _slots.end(), nullptr);
    if (gap != _slots.end()) *gap = listener;
    else _slots.push_back(listener);
  }
  void Remove(T* listener) {
    auto it = std::find(_slots.begin(), _slots.end(), listener);
    if (listener && it != _slots.end()) *it = nullptr;
  }
  bool Contains(const T* listener) const { return std::find(_slots.begin(), _slots.end(), listener) != _slots.end(); }
  size_t size() const { return static_cast<size_t>(std::count_if(_slots.begin(), _slots.end(), [](T* t) { return t; })); }

  // An exception from a listener ends the walk and reaches the caller.
  template <class F>
  void ForEach(F&& call) const {
    const size_t n = _slots.size();
    for (size_t i = 0; i < n && i < _slots.size(); ++i)
      if (T* listener = _slots[i]) call(*listener);
  }

 private:
  std::vector<T*> _slots;
};

}  // namespace Vorl
