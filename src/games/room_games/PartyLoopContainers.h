#pragma once
// The truth-or-dare and spy loop containers that the room state owns: only what the room state
// asks of them so far (their snapshot on connection, and stopping their work on a room change).

#include <memory>

#include "data/config/TruthOrDareActivityRecords.h"
#include "net/backend/ChannelFactory.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "core/reactive/ListenerSet.h"

namespace Vorl {

class RoomState;
class RoomUserEventsContainer;

// The truth-or-dare channel snapshot.
class ToDState : public Network::AChannelData {};
// The spy game channel snapshot.
class SpyGameState : public Network::AChannelData {};

// Told when the truth-or-dare game opens the room for the chosen player's task.
class IToDNotificationEvents {
 public:
  virtual ~IToDNotificationEvents() = default;
  virtual void OnTodOpenRoom(ToDTypeEnum choice) = 0;
};

class ToDVoting;

// Told of each task of a round that ends: the room chat shows it as a line.
class IToDChatEvents {
 public:
  virtual ~IToDChatEvents() = default;
  virtual void OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                            bool canVoteOther) = 0;
  virtual void OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>& content) = 0;
};

class ToDLoopContainer {
 public:
  ToDLoopContainer(RoomState* roomState, RoomUserEventsContainer* userEvents) : _roomState(roomState), _userEvents(userEvents) {}
  void OnConnected(std::shared_ptr<ToDState> state) { _state = std::move(state); }
  void StopSpinRoutine() { ++spinStops; }
  void ResetConnection() {
    _state.reset();
    ++connectionResets;
  }
  const std::shared_ptr<ToDState>& state() const { return _state; }
  void AddToDNotificationEventsDelegate(IToDNotificationEvents* l) { _notificationEvents.Add(l); }
  void RemoveToDNotificationEventsDelegate(IToDNotificationEvents* l) { _notificationEvents.Remove(l); }
  bool HasToDNotificationEventsDelegate(const IToDNotificationEvents* l) const { return _notificationEvents.Contains(l); }
  void AddToDChatEventsDelegate(IToDChatEvents* l) { _chatEvents.Add(l); }
  void RemoveToDChatEventsDelegate(IToDChatEvents* l) { _chatEvents.Remove(l); }
  bool HasToDChatEventsDelegate(const IToDChatEvents* l) const { return _chatEvents.Contains(l); }
  template <class F>
  void ForEachToDChatEvents(F&& call) const {
    _chatEvents.ForEach(std::forward<F>(call));
  }

  int spinStops = 0;
  int connectionResets = 0;

 private:
  RoomState* _roomState;
  RoomUserEventsContainer* _userEvents;
  std::shared_ptr<ToDState> _state;
  ListenerSet<IToDNotificationEvents> _notificationEvents;
  ListenerSet<IToDChatEvents> _chatEvents;
};

class SpyLoopContainer {
 public:
  explicit SpyLoopContainer(RoomState* roomState) : _roomState(roomState) {}
  void OnConnected(std::shared_ptr<SpyGameState> state) { _state = std::move(state); }
  const std::shared_ptr<SpyGameState>& state() const { return _state; }

 private:
  RoomState* _roomState;
  std::shared_ptr<SpyGameState> _state;
};

}  // namespace Vorl
