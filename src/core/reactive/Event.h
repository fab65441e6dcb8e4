#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/reactive/Delegate.h"

namespace Vorl::Utils {

// A handler list: the one mechanism under every event of the client.
//   - Add appends (the same handler may be registered more than once and is then called once per
//     registration); adding an empty handler changes nothing.
//   - Remove takes out one registration equal to the handler; an unknown or empty one changes nothing.
//   - Invoke calls the handlers registered when it began, in order: one added meanwhile waits for
//     the next invocation, one removed meanwhile is still called in this one.
//   - An exception from a handler ends the invocation and passes to the caller.
// The list is an immutable vector replaced on every change, so an invocation walks its snapshot
// without copying, and handlers may change the list while they run.
template <class... A>
class Event {
 public:
  using Handler = Delegate<void(const A&...)>;

  Event() = default;

  // Returns the registration's id (0 for an empty handler), which RemoveRegistration takes.
  uint64_t Add(Handler handler) {
    if (!handler) return 0;
    auto next = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
    const uint64_t id = _nextId++;
    next->push_back(Entry{id, std::move(handler)});
    _entries = std::move(next);
    return id;
  }

  // Removes the latest registration equal to `handler`.
  bool Remove(const Handler& handler) {
    if (!handler || !_entries) return false;
    for (size_t i = _entries->size(); i-- > 0;) {
      if ((*_entries)[i].handler == handler) {
        EraseAt(i);
        return true;
      }
    }
    return false;
  }

  bool RemoveRegistration(uint64_t id) {
    if (!id || !_entries) return false;
    for (size_t i = 0; i < _entries->size(); ++i) {
      if ((*_entries)[i].id == id) {
        EraseAt(i);
        return true;
      }
    }
    return false;
  }

  void Clear() { _entries.reset(); }

  // Replaces the whole content with `handler` (empty: no handler at all).
  void Set(Handler handler) {
    Clear();
    Add(std::move(handler));
  }

  void Invoke(const A&... args) const {
    if (!_entries) return;
    const std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
    for (const Entry& e : *snapshot) e.handler(args...);
  }
  void operator()(const A&... args) const { Invoke(args...); }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  bool empty() const { return !_entries || _entries->empty(); }
  size_t size() const { return _entries ? _entries->size() : 0; }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };

  void EraseAt(size_t i) {
    if (_entries->size() == 1) {
      _entries.reset();
      return;
    }
    auto next = std::make_shared<std::vector<Entry>>();
    next->reserve(_entries->size() - 1);
    for (size_t k = 0; k < _entries->size(); ++k)
      if (k != i) next->push_back((*_entries)[k]);
    _entries = std::move(next);
  }

  std::shared_ptr<const std::vector<Entry>> _entries;
  uint64_t _nextId = 1;
};

}  // namespace Vorl::Utils
