#pragma once
#include <memory>
#include <vector>

#include "core/reactive/IDisposable.h"

namespace Vorl::RX {

// A set of disposables (each held once, by identity) disposed together. Once disposed it is spent
// for good; an owner that subscribes again makes a new one. Its destruction disposes it, so the
// subscriptions of an owner end with the owner.
class CompositeDisposable : public IDisposable, public std::enable_shared_from_this<CompositeDisposable> {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable() override;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  // Assigning a fresh composite over a used one disposes the old content first.
  CompositeDisposable(CompositeDisposable&& other) noexcept;
  CompositeDisposable& operator=(CompositeDisposable&& other);

  // Adding to or removing from a spent composite, or changing the set while it disposes, is a
  // caller error and throws std::logic_error; nothing is stored.
  void Add(std::shared_ptr<IDisposable> d);
  // Takes `d` out without disposing it.
  void Remove(const std::shared_ptr<IDisposable>& d);
  // Hands this composite to `target` (this one must be held by a shared pointer).
  void AddTo(CompositeDisposable& target);
  // Disposes every member, then is spent. If a member's Dispose throws, the set stays as it was
  // and the exception passes on; a later Dispose visits every member again.
  void Dispose() override;

  bool isDisposed() const { return _spent; }
  size_t size() const { return _set.size(); }

  // The shared composite of operations that made no subscriptions: adding to it stores nothing
  // and disposing it is harmless.
  static const std::shared_ptr<CompositeDisposable>& Empty();

 private:
  void CheckChangeable() const;

  std::vector<std::shared_ptr<IDisposable>> _set;
  bool _spent = false;
  bool _disposing = false;
  bool _isEmptyInstance = false;
};

using CompositeDisposablePtr = std::shared_ptr<CompositeDisposable>;

}  // namespace Vorl::RX
