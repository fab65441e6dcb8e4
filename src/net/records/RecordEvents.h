#pragma once
// Events and server-synced counters that live inside records. A record is copied freely (lists,
// screens, the copy constructors of profiles), and a copy must not carry the original's handlers:
// a screen that listens to one card would otherwise hear changes of every card copied from it.

#include <memory>
#include <utility>

#include "core/reactive/Event.h"
#include "core/reactive/ServerSyncValue.h"

namespace Vorl {

// An event whose copies start without handlers.
template <class... A>
class RecordEvent : public Utils::Event<A...> {
 public:
  RecordEvent() = default;
  RecordEvent(const RecordEvent&) : Utils::Event<A...>() {}
  RecordEvent& operator=(const RecordEvent&) { return *this; }
  // Expires with the record: a reader that outlives it can tell its handler is gone with it.
  std::weak_ptr<const void> lifetime() const { return _alive; }

 private:
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

// The add-and-remove side of an event: readers attach and detach their own handlers, and can
// neither raise the event nor replace the handlers others attached.
template <class... A>
class EventSlot {
 public:
  using Handler = typename Utils::Event<A...>::Handler;
  explicit EventSlot(Utils::Event<A...>& event) : _event(&event) {}
  explicit EventSlot(RecordEvent<A...>& event) : _event(&event), _lifetime(event.lifetime()) {}
  // Expires when the event's record goes (never set for an event that is not a record's).
  const std::weak_ptr<const void>& lifetime() const { return _lifetime; }
  uint64_t Add(Handler handler) const { return _event->Add(std::move(handler)); }
  bool Remove(const Handler& handler) const { return _event->Remove(handler); }
  bool RemoveRegistration(uint64_t id) const { return _event->RemoveRegistration(id); }
  const EventSlot& operator+=(Handler handler) const {
    _event->Add(std::move(handler));
    return *this;
  }
  const EventSlot& operator-=(const Handler& handler) const {
    _event->Remove(handler);
    return *this;
  }
  size_t size() const { return _event->size(); }

 private:
  Utils::Event<A...>* _event;
  std::weak_ptr<const void> _lifetime;
};

// A server-synced counter of a record. A copy holds the value without the history or handlers;
// assigning one counter to another keeps the target's handlers and raises its change event when
// the value differs, so replacing the counter never strands the readers attached to it.
template <class T>
class SyncCounter : public Utils::ServerSyncValue<T> {
 public:
  SyncCounter() = default;
  explicit SyncCounter(T value) : Utils::ServerSyncValue<T>(std::move(value)) {}
  SyncCounter(const SyncCounter& other) : Utils::ServerSyncValue<T>(other.value()) {}
  SyncCounter& operator=(const SyncCounter& other) {
    if (this != &other) Replace(other.value());
    return *this;
  }
  // A new value from a fresh source (a record read again): no echo matching, handlers kept.
  void Replace(const T& v) {
    Utils::ServerSyncValue<T> fresh(v);
    auto handlers = this->onChanged;
    const bool changed = !(this->value() == v);
    // A fresh source speaks for the server too: undos of local changes made before it stand down.
    const uint64_t words = this->_serverWords + 1;
    static_cast<Utils::ServerSyncValue<T>&>(*this) = fresh;
    this->onChanged = handlers;
    this->_serverWords = words;
    if (changed) this->onChanged.Invoke(this->value());
  }
};

// Reading and writing a counter as its plain value.
template <class Node, class Ctx, class T>
bool VorlReadCustom(const Node& node, SyncCounter<T>& out, Ctx& ctx) {
  T v{};
  if (!ReadValue(node, v, ctx)) return false;
  out.Replace(v);
  return true;
}
template <class T>
T VorlWriteCustom(const SyncCounter<T>& v) {
  return v.value();
}

}  // namespace Vorl
