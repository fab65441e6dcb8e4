#pragma once
// Which new entries of a list the player has actually seen, for the relation and ward lists.
// New entries wait in a cache under their player's id until their row first comes into sight;
// rows are checked in index order and each index once, so an entry is reported at most once by
// sight, in the order entries first appear. Reaching the bottom reports every cached entry at
// once and leaves them cached.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

template <class T>
struct NewEntriesSeen {
  using Shown = std::function<void(const std::vector<T>&)>;
  // The player id an item is kept under; false when it has none.
  using KeyOf = bool (*)(const T&, uint64_t&);

  float& bottomThreshold;
  std::function<void()>& onBottomReached;
  Shown& onNewShown;
  std::vector<T>& newShown;
  std::map<uint64_t, T>& newCache;
  bool& bottomReachedFired;
  int& lastIndexChecked;
  KeyOf keyOf;

  // An id already cached keeps its first entry.
  void Cache(const std::vector<T>& items, bool (*isNew)(const T&)) {
    for (const T& item : items) {
      uint64_t key = 0;
      if (isNew(item) && keyOf(item, key)) newCache.emplace(key, item);
    }
  }

  void OnPositionChanged(float p, const engine::VirtualList* list, const std::vector<T>& data) {
    if (p < bottomThreshold) {
      if (bottomReachedFired) return;
      if (!newCache.empty() && onNewShown) {
        std::vector<T> all;
        for (const auto& [key, item] : newCache) all.push_back(item);
        onNewShown(all);
      }
      if (onBottomReached) onBottomReached();
      bottomReachedFired = true;
    } else {
      bottomReachedFired = false;
    }
    CheckVisible(list, data);
  }

  void CheckVisible(const engine::VirtualList* list, const std::vector<T>& data) {
    if (!list) return;
    for (int index : list->VisibleIndices()) {
      if (index <= lastIndexChecked || index >= static_cast<int>(data.size())) continue;
      lastIndexChecked = index;
      uint64_t key = 0;
      if (!keyOf(data[static_cast<size_t>(index)], key)) continue;
      auto it = newCache.find(key);
      if (it == newCache.end()) continue;
      newShown.push_back(data[static_cast<size_t>(index)]);
      newCache.erase(it);
    }
    if (newShown.empty()) return;
    // Receivers copy what they keep: the list is emptied right after the call.
    if (onNewShown) onNewShown(newShown);
    newShown.clear();
  }
};

// Watches a list's normalized position from frame to frame; true once per change (and at the
// first look).
class ScrollPositionWatch {
 public:
  bool Changed(const engine::VirtualList* list) {
    if (!list) return false;
    const double p = list->normalizedPosition();
    if (_seen && p == _last) return false;
    _seen = true;
    _last = p;
    return true;
  }
  float position() const { return static_cast<float>(_last); }

 private:
  bool _seen = false;
  double _last = 0;
};

}  // namespace Vorl::Widgets
