#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The engine's own event: the UI handles raise it (click, value changed, end edit, state
// reached). Listeners run in the order they were added, over a snapshot, so a listener may add
// or remove listeners while it runs. The layers above wrap it in their own delegates.
template <class... A>
class Signal {
 public:
  using Listener = std::function<void(A...)>;

  // Returns a token for RemoveListener (0 for an empty listener).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    auto next = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
    const int token = _nextToken++;
    next->emplace_back(token, std::move(listener));
    _listeners = std::move(next);
    return token;
  }
  void RemoveListener(int token) {
    if (!_listeners || token == 0) return;
    auto next = std::make_shared<List>(*_listeners);
    std::erase_if(*next, [token](const auto& e) { return e.first == token; });
    _listeners = std::move(next);
  }
  void RemoveAllListeners() { _listeners.reset(); }
  int listenerCount() const { return _listeners ? static_cast<int>(_listeners->size()) : 0; }

  void Invoke(A... args) const {
    if (!_listeners) return;
    auto snapshot = _listeners;
    for (auto& e : *snapshot) e.second(args...);
  }

 private:
  using List = std::vector<std::pair<int, Listener>>;
  std::shared_ptr<List> _listeners;
  int _nextToken = 1;
};

}  // namespace engine
