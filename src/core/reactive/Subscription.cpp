/*
 * Keeps one clean-up action and treats the empty action as the mark of a disposed subscription.
 * Dispose and the destructor share one path, so whichever comes first does the work and the other
 * finds nothing left.
 */
#include "core/reactive/Subscription.h"

#include <exception>

#include "core/utils/log/Logg.h"
#include "core/reactive/CompositeDisposable.h"

namespace Vorl::RX {

Subscription::Subscription(std::function<void()> subscribe, std::function<void()> unsubscribe) {
  if (!subscribe || !unsubscribe) return;
  _unsubscribe = std::move(unsubscribe);
  subscribe();
}

Subscription::Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}

Subscription::~Subscription() {
  // A destructor must not throw: a failing clean-up is logged instead.
  try {
    Dispose();
  } catch (...) {
    Logg::LogCritical(std::current_exception());
  }
}

void Subscription::Dispose() {
  if (!_unsubscribe) return;
  // The member is emptied before the action runs, so an action that reaches Dispose again returns
  // at once. A moved-from function has an unspecified state, hence the explicit null.
  auto action = std::move(_unsubscribe);
  _unsubscribe = nullptr;
  action();
}

void Subscription::AddTo(CompositeDisposable& d) {
  auto self = weak_from_this().lock();
  if (!self) {
    Logg::LogError("[Subscription] AddTo needs a subscription held by a shared pointer; use the one Subscribe returns");
    return;
  }
  d.Add(self);
}

const std::shared_ptr<Subscription>& Subscription::Empty() {
  static const std::shared_ptr<Subscription> empty = std::make_shared<Subscription>(nullptr, nullptr);
  return empty;
}

}  // namespace Vorl::RX
