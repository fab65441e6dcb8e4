#pragma once
#include <functional>
#include <memory>

#include "core/reactive/IDisposable.h"

namespace Vorl::RX {

class CompositeDisposable;

// The handle of one subscription. Disposing it runs its unsubscribe action once; so does its
// destruction, so a subscription held by an owner ends with the owner. Always held by a shared
// pointer (the subscribe operations hand one out) so that composites can share it.
class Subscription : public IDisposable, public std::enable_shared_from_this<Subscription> {
 public:
  // Runs `subscribe` at once and keeps `unsubscribe`; when either is missing, does neither and
  // the subscription is inert.
  Subscription(std::function<void()> subscribe, std::function<void()> unsubscribe);
  // Keeps `unsubscribe` and runs nothing now: a handle for a clean-up action.
  explicit Subscription(std::function<void()> unsubscribe);
  ~Subscription() override;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void Dispose() override;
  // Hands this subscription to `d`, to be disposed with it.
  void AddTo(CompositeDisposable& d);
  bool isDisposed() const { return !_unsubscribe; }

  // The shared inert subscription returned where nothing was subscribed.
  static const std::shared_ptr<Subscription>& Empty();

 private:
  std::function<void()> _unsubscribe;
};

using SubscriptionPtr = std::shared_ptr<Subscription>;

}  // namespace Vorl::RX
