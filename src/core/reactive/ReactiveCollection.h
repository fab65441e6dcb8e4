#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/ReactiveEquality.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subject.h"

namespace Vorl::RX {

// The untyped base of observable lists: the published element count.
class ReadOnlyReactiveCollectionBase {
 public:
  virtual ~ReadOnlyReactiveCollectionBase() = default;
  // Read from the elements themselves, not from the published count.
  virtual int Count() const = 0;
  // Subscribed, then called at once with the published count, then on every change of it.
  [[nodiscard]] SubscriptionPtr SubscribeToCountChanged(Utils::Delegate<void(const int&)> action) const {
    return _count.Subscribe(std::move(action));
  }

 protected:
  ReactiveProperty<int> _count{0};
};

template <class T>
class ReactiveCollection;

// An observable list, the side handed to readers. Every change raises its event after the list has
// changed and before the published count is updated, so element handlers already see the new
// content while the count handlers run last (and only when the number changed).
template <class T>
class ReadOnlyReactiveCollection : public ReadOnlyReactiveCollectionBase {
 public:
  using AddedHandler = typename Utils::Event<T, int>::Handler;
  using RemovedHandler = typename Utils::Event<T, int, T>::Handler;
  using ElementChangedHandler = typename Utils::Event<T, int>::Handler;
  using ResetHandler = typename Utils::Event<const std::vector<T>&>::Handler;

  int Count() const override { return static_cast<int>(_data.size()); }
  // A live view of the elements.
  const std::vector<T>& Data() const { return _data; }
  // Throws std::out_of_range outside 0 .. Count - 1.
  const T& operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("ReactiveCollection index " + std::to_string(index) + " out of range");
    return _data[static_cast<size_t>(index)];
  }
  int IndexOf(const T& elem) const {
    for (size_t i = 0; i < _data.size(); ++i)
      if (ReactiveEquals(_data[i], elem)) return static_cast<int>(i);
    return -1;
  }
  auto begin() const { return _data.begin(); }
  auto end() const { return _data.end(); }

  // (element, index)
  [[nodiscard]] SubscriptionPtr SubscribeToAdded(AddedHandler action) const { return OnAdded.Subscribe(std::move(action)); }
  // (removed element, its index, the element now at that index or a default value)
  [[nodiscard]] SubscriptionPtr SubscribeToRemoved(RemovedHandler action) const { return OnRemoved.Subscribe(std::move(action)); }
  // (element, index)
  [[nodiscard]] SubscriptionPtr SubscribeToElementChanged(ElementChangedHandler action) const {
    return OnElementChanged.Subscribe(std::move(action));
  }
  // (the collection's own elements)
  [[nodiscard]] SubscriptionPtr SubscribeToReset(ResetHandler action) const { return OnDataReset.Subscribe(std::move(action)); }

  // Mirrors this collection into `consumer`: it takes a copy of the content now and then repeats
  // every notified change, until the returned composite is disposed. The composite must be
  // disposed before the consumer goes; the shared form below stops by itself when it does.
  std::shared_ptr<CompositeDisposable> DuplicateTo(ReactiveCollection<T>& consumer);
  std::shared_ptr<CompositeDisposable> DuplicateTo(const std::shared_ptr<ReactiveCollection<T>>& consumer);

  // The elements' text forms in sorted order, each followed by a line feed.
  std::string ToSortedString() const {
    std::vector<T> sorted = _data;
    std::sort(sorted.begin(), sorted.end(), [](const T& a, const T& b) { return Less(a, b); });
    std::string out;
    for (const auto& e : sorted) out += TextOf(e) + "\n";
    return out;
  }

 protected:
  ReadOnlyReactiveCollection() = default;

  std::vector<T> _data;
  Subject<T, int> OnAdded;
  Subject<T, int, T> OnRemoved;
  Subject<T, int> OnElementChanged;
  Subject<const std::vector<T>&> OnDataReset;

 private:
  template <class ConsumerRef>
  std::shared_ptr<CompositeDisposable> Mirror(ReactiveCollection<T>& consumer, ConsumerRef ref);

  static bool Less(const T& a, const T& b) {
    if constexpr (requires { *a < *b; static_cast<bool>(a); }) {
      // Null references sort first, among themselves equal.
      if (!a || !b) return !a && b;
      return *a < *b;
    } else {
      return a < b;
    }
  }
  static std::string TextOf(const T& e) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(e);
    } else if constexpr (requires { e.ToString(); }) {
      return e.ToString();
    } else if constexpr (requires { e->ToString(); }) {
      return e ? e->ToString() : std::string();
    } else {
      std::ostringstream s;
      s << e;
      return s.str();
    }
  }
};

// The writable side. Operations with an index ignore an index out of range (only the reading
// indexer throws). Operations take copies of what they publish, so handlers may change the
// collection while they are notified.
template <class T>
class ReactiveCollection : public ReadOnlyReactiveCollection<T> {
 public:
  ReactiveCollection() = default;

  // An index below 0 or above Count appends.
  void Add(const T& elem, int index = -1) {
    T added = elem;
    if (index < 0 || index > this->Count()) index = this->Count();
    this->_data.insert(this->_data.begin() + index, added);
    this->OnAdded.OnNext(added, index);
    UpdateCount();
  }
  void AddRange(const std::vector<T>& toAdd) {
    const std::vector<T> copy = toAdd;
    for (const auto& e : copy) Add(e, -1);
  }
  // No event, and the published count lags until the next change that updates it.
  void AddRangeSilently(const std::vector<T>& toAdd) {
    const std::vector<T> copy = toAdd;
    this->_data.insert(this->_data.end(), copy.begin(), copy.end());
  }

  void Remove(const T& elem) {
    const int index = this->IndexOf(elem);
    if (index >= 0) RemoveAt(index);
  }
  void Remove(int index) { RemoveAt(index); }
  // Removes the element at `index` only when it equals `toDelete`.
  void Remove(const T& toDelete, int index) {
    if (index < 0 || index >= this->Count() || !ReactiveEquals(this->_data[static_cast<size_t>(index)], toDelete)) return;
    RemoveAt(index);
  }
  // The shape of the removed event, so that a mirror subscribes it directly; the third value is unused.
  void Remove(const T& toDelete, int index, const T& newValueAtIndex) {
    (void)newValueAtIndex;
    Remove(toDelete, index);
  }
  // Highest index first: one removed event and one count update per element.
  void RemoveAll(const std::function<bool(const T&)>& predicate) {
    for (int i = this->Count() - 1; i >= 0; --i) {
      if (i >= this->Count()) continue;  // a handler shortened the list
      if (predicate(this->_data[static_cast<size_t>(i)])) RemoveAt(i);
    }
  }

  void MarkChanged(const T& elem) { MarkChanged(this->IndexOf(elem)); }
  void MarkChanged(int index) {
    if (index < 0 || index >= this->Count()) return;
    const T elem = this->_data[static_cast<size_t>(index)];
    this->OnElementChanged.OnNext(elem, index);
  }
  // Replaces the element at `index` and announces it.
  void MarkChanged(const T& changed, int index) {
    if (index < 0 || index >= this->Count()) return;
    const T elem = changed;
    this->_data[static_cast<size_t>(index)] = elem;
    this->OnElementChanged.OnNext(elem, index);
  }

  // Empties the collection (none given) or replaces its content.
  void ResetData() { ResetWith({}); }
  void ResetData(const std::vector<T>& toList) { ResetWith(std::vector<T>(toList)); }
  void ResetData(const ReadOnlyReactiveCollection<T>& toState) { ResetWith(std::vector<T>(toState.Data())); }
  void ResetData(const ReadOnlyReactiveCollection<T>* toState) { ResetWith(toState ? std::vector<T>(toState->Data()) : std::vector<T>{}); }

  ReadOnlyReactiveCollection<T>& ToReadOnly() { return *this; }

 private:
  void RemoveAt(int index) {
    if (index < 0 || index >= this->Count()) return;
    auto& data = this->_data;
    const T removed = data[static_cast<size_t>(index)];
    data.erase(data.begin() + index);
    const T now = index < this->Count() ? data[static_cast<size_t>(index)] : T{};
    this->OnRemoved.OnNext(removed, index, now);
    UpdateCount();
  }
  void ResetWith(std::vector<T> content) {
    this->_data = std::move(content);
    this->OnDataReset.OnNext(this->_data);
    UpdateCount();
  }
  void UpdateCount() { this->_count.SetValue(this->Count()); }
};

template <class T>
template <class ConsumerRef>
std::shared_ptr<CompositeDisposable> ReadOnlyReactiveCollection<T>::Mirror(ReactiveCollection<T>& consumer, ConsumerRef ref) {
  auto composite = std::make_shared<CompositeDisposable>();
  consumer.ResetData(_data);
  composite->Add(OnAdded.Subscribe([ref](const T& e, const int& i) {
    if (auto c = ref()) c->Add(e, i);
  }));
  composite->Add(OnRemoved.Subscribe([ref](const T& e, const int& i, const T& now) {
    if (auto c = ref()) c->Remove(e, i, now);
  }));
  composite->Add(OnElementChanged.Subscribe([ref](const T& e, const int& i) {
    if (auto c = ref()) c->MarkChanged(e, i);
  }));
  composite->Add(OnDataReset.Subscribe([ref](const std::vector<T>& data) {
    if (auto c = ref()) c->ResetData(data);
  }));
  return composite;
}

template <class T>
std::shared_ptr<CompositeDisposable> ReadOnlyReactiveCollection<T>::DuplicateTo(ReactiveCollection<T>& consumer) {
  ReactiveCollection<T>* raw = &consumer;
  return Mirror(consumer, [raw] { return raw; });
}

template <class T>
std::shared_ptr<CompositeDisposable> ReadOnlyReactiveCollection<T>::DuplicateTo(const std::shared_ptr<ReactiveCollection<T>>& consumer) {
  if (!consumer) return CompositeDisposable::Empty();
  std::weak_ptr<ReactiveCollection<T>> weak = consumer;
  return Mirror(*consumer, [weak] { return weak.lock(); });
}

}  // namespace Vorl::RX
