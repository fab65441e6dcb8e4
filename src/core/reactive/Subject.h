#pragma once
#include <memory>
#include <utility>

#include "core/reactive/Event.h"
#include "core/reactive/Subscription.h"

namespace Vorl::RX {

template <class... T>
class ReadOnlySubject;

namespace detail {

// Removes one registration from a subject's list, if the subject still exists.
template <class Core, class List>
SubscriptionPtr MakeSubscription(const std::shared_ptr<Core>& core, List Core::*list, uint64_t id) {
  if (!id) return Subscription::Empty();
  std::weak_ptr<Core> weak = core;
  return std::make_shared<Subscription>([weak, list, id] {
    if (auto c = weak.lock()) (c.get()->*list).RemoveRegistration(id);
  });
}

}  // namespace detail

// An observable event with zero to three arguments. Subscribe returns the subscription that
// removes the handler again. A subject with arguments has a second list of parameterless
// handlers, all called before the typed ones.
//
// Handler lists are shared with subscriptions and read-only views by a weak link, so a
// subscription or a view may outlive its subject harmlessly.
template <class... T>
class Subject {
  static_assert(sizeof...(T) <= 3, "a subject takes at most three arguments");

 public:
  using EmptyHandler = Utils::Delegate<void()>;
  using Handler = typename Utils::Event<T...>::Handler;

  Subject() : _core(std::make_shared<Core>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&&) noexcept = default;

  [[nodiscard]] SubscriptionPtr Subscribe(EmptyHandler emptyOnNext) const {
    return detail::MakeSubscription(_core, &Core::_emptyOnNext, _core->_emptyOnNext.Add(std::move(emptyOnNext)));
  }
  [[nodiscard]] SubscriptionPtr Subscribe(Handler onNext) const {
    return detail::MakeSubscription(_core, &Core::_onNext, _core->_onNext.Add(std::move(onNext)));
  }

  // Values are taken by value, so every handler sees the values as they were when publishing began.
  void OnNext(T... values) const {
    const std::shared_ptr<Core> core = _core;  // a handler may destroy this subject
    core->_emptyOnNext.Invoke();
    core->_onNext.Invoke(values...);
  }

  ReadOnlySubject<T...> ToReadOnly() const { return ReadOnlySubject<T...>(_core); }

 private:
  friend class ReadOnlySubject<T...>;
  struct Core {
    Utils::Event<> _emptyOnNext;
    Utils::Event<T...> _onNext;
  };
  std::shared_ptr<Core> _core;
};

// The parameterless subject: one handler list.
template <>
class Subject<> {
 public:
  using Handler = Utils::Delegate<void()>;

  Subject() : _core(std::make_shared<Core>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&&) noexcept = default;

  [[nodiscard]] SubscriptionPtr Subscribe(Handler onNext) const {
    return detail::MakeSubscription(_core, &Core::_onNext, _core->_onNext.Add(std::move(onNext)));
  }
  void OnNext() const {
    const std::shared_ptr<Core> core = _core;
    core->_onNext.Invoke();
  }
  ReadOnlySubject<> ToReadOnly() const;

  // Identifies the subject for gates that must hold each one once.
  const void* identity() const { return _core.get(); }

 private:
  friend class ReadOnlySubject<>;
  struct Core {
    Utils::Event<> _onNext;
  };
  std::shared_ptr<Core> _core;
};

// The subscribe-only side of a subject, handed to readers.
template <class... T>
class ReadOnlySubject {
 public:
  explicit ReadOnlySubject(const Subject<T...>& subject) : _core(subject._core) {}

  [[nodiscard]] SubscriptionPtr Subscribe(typename Subject<T...>::EmptyHandler emptyOnNext) const {
    using Core = typename Subject<T...>::Core;
    return detail::MakeSubscription(_core, &Core::_emptyOnNext, _core->_emptyOnNext.Add(std::move(emptyOnNext)));
  }
  [[nodiscard]] SubscriptionPtr Subscribe(typename Subject<T...>::Handler onNext) const {
    using Core = typename Subject<T...>::Core;
    return detail::MakeSubscription(_core, &Core::_onNext, _core->_onNext.Add(std::move(onNext)));
  }

 private:
  friend class Subject<T...>;
  explicit ReadOnlySubject(std::shared_ptr<typename Subject<T...>::Core> core) : _core(std::move(core)) {}
  std::shared_ptr<typename Subject<T...>::Core> _core;
};

template <>
class ReadOnlySubject<> {
 public:
  explicit ReadOnlySubject(const Subject<>& subject) : _core(subject._core) {}
  [[nodiscard]] SubscriptionPtr Subscribe(Subject<>::Handler onNext) const {
    return detail::MakeSubscription(_core, &Subject<>::Core::_onNext, _core->_onNext.Add(std::move(onNext)));
  }

 private:
  friend class Subject<>;
  explicit ReadOnlySubject(std::shared_ptr<Subject<>::Core> core) : _core(std::move(core)) {}
  std::shared_ptr<Subject<>::Core> _core;
};

inline ReadOnlySubject<> Subject<>::ToReadOnly() const { return ReadOnlySubject<>(_core); }

}  // namespace Vorl::RX
