#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Vorl {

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
