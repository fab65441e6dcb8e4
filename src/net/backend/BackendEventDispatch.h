#pragma once
// The push-event side of the backend client: the method table, the listener tables by record
// type, the held-event queue and the channel-snapshot listeners. Records are made and read through
// their own functions (RecordOps), in BackendEventDispatch.cpp.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/reactive/Delegate.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

class BackendEventDispatch {
 public:
  template <class T>
  using Listener = Vorl::Utils::Delegate<void(const T&)>;

  // What the dispatcher needs of its owner; each may be left empty.
  struct Hooks {
    std::function<bool()> isMaintenance;                      // start-up reports maintenance
    std::function<void()> disconnect;                         // closes the session
    std::function<void(const std::string&)> socketError;      // ends a waiting socket session start
    std::function<double()> statisticsProbability;            // sampling of "socket_received"
    std::function<void(const std::string& method, const std::string& place, double p)> sampledStatistic;
    std::function<void(const std::string& key, const std::string& value)> sendError;
    // True for a reply (method and "id" of the frame) that answers no request now waiting: it is
    // logged and dropped, error frames included, before anything reads it.
    std::function<bool(const std::string& method, const std::string& id)> isStrayReply;
    bool testSocketMessageFail = false;
    bool verboseSocketLogging = false;
  };

  BackendEventDispatch();
  explicit BackendEventDispatch(Hooks hooks);

  // ---- The method table. Each record type is entered under its method text; a duplicate is a
  // programming error and is logged and ignored.
  // The record is made and read by its group's own functions; all this instantiates per type is
  // the step from the untyped record to its IEvent base.
  template <class T>
  void RegisterEvent(const std::string& methodName) {
    RegisterRecordReader(methodName, std::type_index(typeid(T)), VorlRecordOps(static_cast<const T*>(nullptr)),
                         +[](const std::shared_ptr<void>& record) {
                           return std::shared_ptr<IEvent>(record, static_cast<T*>(record.get()));
                         });
  }
  // The whole catalogue: visitor form of the push-event table.
  template <class Table>
  void RegisterTable(Table&& visit) {
    visit([this]<class T>(const char* method) { this->template RegisterEvent<T>(method); });
  }
  bool HasMethod(const std::string& methodName) const { return _eventsByMethodName.count(methodName) > 0; }
  size_t MethodCount() const { return _eventsByMethodName.size(); }

  // Special deliveries after the listeners: the session-start confirmation and channel snapshots.
  template <class T>
  void OnRecordOfType(std::function<void(const T&)> fn) {
    _special[std::type_index(typeid(T))] = [fn = std::move(fn)](const IEvent& e) { fn(static_cast<const T&>(e)); };
  }

  // Snapshot kinds ("fruitRoulette", "tod", "spyGame") and their record types.
  template <class T>
  void RegisterChannelDataType(const std::string& kind) {
    RegisterChannelData(kind, std::type_index(typeid(T)), TypeNameOf<T>(), VorlRecordOps(static_cast<const T*>(nullptr)));
  }
  // Delivers a channel snapshot given as its kind and context JSON text (from a ChannelSubscribe answer).
  void DeliverChannelSnapshot(const std::string& kind, const std::string& contextData);
  // The snapshot type name registered for a kind, empty when none.
  std::string GetChannelDataByType(const std::string& kind) const;

  // ---- Listeners: shared by the whole app, kept for the whole run.
  template <class T>
  static void AddEventsListener(Listener<T> action) {
    if (!action) return;
    Listeners()[std::type_index(typeid(T))].push_back(Invoker{
        [action](const void* e) { action(*static_cast<const T*>(e)); }, [action](const void* other) {
          return *static_cast<const Listener<T>*>(other) == action;
        }, NextInvokerId()});
  }
  template <class T>
  static void RemoveListener(const Listener<T>& action) {
    auto it = Listeners().find(std::type_index(typeid(T)));
    if (it == Listeners().end()) return;
    std::erase_if(it->second, [&](const Invoker& i) { return i.equals(&action); });
  }
  template <class T>
  static void AddChannelEventsListener(Listener<T> action) {
    if (!action) return;
    ChannelListeners()[std::type_index(typeid(T))].push_back(Invoker{
        [action](const void* e) { action(*static_cast<const T*>(e)); }, [action](const void* other) {
          return *static_cast<const Listener<T>*>(other) == action;
        }, NextInvokerId()});
  }
  template <class T>
  static void RemoveChannelListener(const Listener<T>& action) {
    auto it = ChannelListeners().find(std::type_index(typeid(T)));
    if (it == ChannelListeners().end()) return;
    std::erase_if(it->second, [&](const Invoker& i) { return i.equals(&action); });
  }
  // Removes every listener (tests).
  static void ClearAllListenersForTests();

  // ---- Dispatch
  // Handles one websocket text message completely before returning.
  void OnSocketsRecieved(const std::string& msg);
  // Holding starts with an HTTP session start that asks for it and ends with ProcessDelayedEvents.
  void SetWaitingFullDataLoading(bool holding) { _isWaitingFullDataLoading = holding; }
  bool isWaitingFullDataLoading() const { return _isWaitingFullDataLoading; }
  // Replays the held events to the listeners registered now, then stops holding.
  void ProcessDelayedEvents();
  size_t HeldCount() const { return _queuedDelayedEvents.size(); }
  // The session ended: what it held back is dropped unheard, and nothing more is held.
  void DropHeldEvents() {
    _queuedDelayedEvents.clear();
    _isWaitingFullDataLoading = false;
  }

  Hooks& hooks() { return _hooks; }

 private:
  struct Invoker {
    std::function<void(const void*)> invoke;
    std::function<bool(const void*)> equals;
    // Tells a registration from a later one of the same handler.
    uint64_t id = 0;
  };
  static uint64_t NextInvokerId();
  // Calls every listener of `type` registered when the delivery began and still registered when
  // its turn comes: one removed by an earlier listener (its owner may be gone) is not called.
  static void InvokeRegistered(std::map<std::type_index, std::vector<Invoker>>& table, std::type_index type, const void* event);
  struct ChannelType {
    std::type_index type;
    std::string name;
    std::function<std::shared_ptr<void>(const std::string&, std::string&)> read;
  };
  using Reader = std::function<std::shared_ptr<IEvent>(simdjson::dom::element, std::string&)>;
  struct EventType {
    std::type_index type;
    Reader read;
  };

  template <class T>
  static std::string TypeNameOf() {
    return typeid(T).name();
  }

  static std::map<std::type_index, std::vector<Invoker>>& Listeners();
  static std::map<std::type_index, std::vector<Invoker>>& ChannelListeners();
  void RegisterReader(const std::string& method, std::type_index type, Reader reader);
  using ToEvent = std::shared_ptr<IEvent> (*)(const std::shared_ptr<void>& record);
  void RegisterRecordReader(const std::string& method, std::type_index type, const Records::RecordOps& ops, ToEvent toEvent);
  void RegisterChannelData(const std::string& kind, std::type_index type, std::string name, const Records::RecordOps& ops);
  void Deliver(std::type_index type, const std::shared_ptr<IEvent>& record);
  void Fail(const std::string& text, const std::string& message);

  Hooks _hooks;
  std::map<std::string, EventType> _eventsByMethodName;
  std::map<std::type_index, std::function<void(const IEvent&)>> _special;
  std::map<std::string, ChannelType> _channelDataTypes;
  std::vector<std::pair<std::type_index, std::shared_ptr<IEvent>>> _queuedDelayedEvents;
  bool _isWaitingFullDataLoading = false;
};

}  // namespace Vorl::Network
