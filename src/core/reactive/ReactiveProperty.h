#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/Event.h"
#include "core/reactive/ReactiveEquality.h"
#include "core/reactive/Subject.h"
#include "core/reactive/Subscription.h"

namespace Vorl::RX {

// An observable value, the side handed to readers: read the value and subscribe. Three lists hear
// of a change, in this order: value handlers (new value), delta handlers (old, new), parameterless
// handlers. Writing an equal value notifies nobody.
template <class T>
class ReadOnlyReactiveProperty {
 public:
  using EmptyHandler = Utils::Delegate<void()>;
  using ChangeHandler = typename Utils::Event<T>::Handler;
  // (oldValue, newValue)
  using DeltaEventDelegate = typename Utils::Event<T, T>::Handler;

  virtual ~ReadOnlyReactiveProperty() = default;
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

  const T& value() const { return _val; }

  // Calls `onChange` once at once, then subscribes it. An empty one gives Subscription::Empty().
  [[nodiscard]] SubscriptionPtr Subscribe(EmptyHandler onChange) const {
    if (!onChange) return Subscription::Empty();
    onChange();
    return detail::MakeSubscription(_core, &Core::_onChangeEmptyEvent, _core->_onChangeEmptyEvent.Add(std::move(onChange)));
  }
  // Subscribes `onChange`, then calls it once with the current value (read after subscribing, so
  // a write made by that first call is heard too). If the first call throws, the subscription is
  // dropped with the exception rather than left behind with no handle.
  [[nodiscard]] SubscriptionPtr Subscribe(ChangeHandler onChange) const {
    if (!onChange) return Subscription::Empty();
    auto subscription = detail::MakeSubscription(_core, &Core::_onChangeEvent, _core->_onChangeEvent.Add(onChange));
    const T current = _val;
    onChange(current);
    return subscription;
  }
  // Calls `onDelta` once with (value, value), then subscribes it.
  [[nodiscard]] SubscriptionPtr Subscribe(DeltaEventDelegate onDelta) const {
    if (!onDelta) return Subscription::Empty();
    const T current = _val;
    onDelta(current, current);
    return detail::MakeSubscription(_core, &Core::_onDeltaEvent, _core->_onDeltaEvent.Add(std::move(onDelta)));
  }

 protected:
  ReadOnlyReactiveProperty() : _val{}, _core(std::make_shared<Core>()) {}
  explicit ReadOnlyReactiveProperty(T val) : _val(std::move(val)), _core(std::make_shared<Core>()) {}

  // The values are copies: a handler may write the property again, and the later lists of this
  // change still receive this change's pair.
  void OnValueChange(T from, T to) {
    const std::shared_ptr<Core> core = _core;  // a handler may destroy the property
    core->_onChangeEvent.Invoke(to);
    core->_onDeltaEvent.Invoke(from, to);
    core->_onChangeEmptyEvent.Invoke();
  }

  T _val;

 private:
  struct Core {
    Utils::Event<> _onChangeEmptyEvent;
    Utils::Event<T> _onChangeEvent;
    Utils::Event<T, T> _onDeltaEvent;
  };
  std::shared_ptr<Core> _core;
};

// The writable side, kept by the owner.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T val) : ReadOnlyReactiveProperty<T>(std::move(val)) {}

  // Stores `val` in every case (an equal but different object replaces the stored one), then
  // notifies when it differs from the old value.
  void SetValue(T val) {
    T old = std::exchange(this->_val, std::move(val));
    if (ReactiveEquals(this->_val, old)) return;
    this->OnValueChange(std::move(old), this->_val);
  }
  ReactiveProperty& operator=(T val) {
    SetValue(std::move(val));
    return *this;
  }

  ReadOnlyReactiveProperty<T>& ToReadOnly() { return *this; }
};

template <class T>
using ReactivePropertyPtr = std::shared_ptr<ReactiveProperty<T>>;

}  // namespace Vorl::RX

namespace Merovint::Utils {

namespace detail {
template <class T>
engine::Routine PollingRoutine(std::weak_ptr<Vorl::RX::ReactiveProperty<T>> target, std::function<std::optional<T>()> provider) {
  while (true) {
    auto property = target.lock();
    if (!property) co_return;
    std::optional<T> next = provider();
    if (!next) co_return;
    property->SetValue(std::move(*next));
    property.reset();
    co_await engine::NextFrame();
  }
}
}  // namespace detail

template <class T>
std::shared_ptr<Vorl::RX::ReactiveProperty<T>> CoroutinesHost::RunPollingCoroutine(std::function<std::optional<T>()> valueProvider) {
  auto property = std::make_shared<Vorl::RX::ReactiveProperty<T>>();
  if (valueProvider) CoroutinesHost::StartCoroutine(detail::PollingRoutine<T>(property, std::move(valueProvider)));
  return property;
}

}  // namespace Merovint::Utils
