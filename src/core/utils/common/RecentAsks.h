#pragma once
// The last few things a class was asked to do, oldest first (the places a dialog was asked from,
// the checks run): enough to tell what happened lately, and bounded, so that a session of hours
// does not grow it. The oldest entry goes when a new one comes to a full record.

#include <cstddef>
#include <utility>
#include <vector>

namespace Vorl::Utils {

template <class T, size_t Capacity = 32>
class RecentAsks {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;
  static constexpr size_t capacity = Capacity;

  void push_back(T value) {
    if (_items.size() == Capacity) _items.erase(_items.begin());
    _items.push_back(std::move(value));
  }
  template <class... Args>
  void emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
  }
  void clear() { _items.clear(); }

  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  const T& back() const { return _items.back(); }
  const T& front() const { return _items.front(); }
  const T& operator[](size_t index) const { return _items[index]; }
  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }
  const std::vector<T>& items() const { return _items; }
  // Read as the list it holds.
  operator const std::vector<T>&() const { return _items; }  // NOLINT(google-explicit-constructor)

  friend bool operator==(const RecentAsks& a, const std::vector<T>& b) { return a._items == b; }

 private:
  std::vector<T> _items;
};

}  // namespace Vorl::Utils
