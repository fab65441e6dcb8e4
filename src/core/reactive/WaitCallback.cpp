/*
 * Releases a wait only when a whole tree of callbacks is released: keepWaiting tests the own flag
 * first, then asks the children, which ask theirs. The answer is worked out anew on each call, so
 * a Reset child blocks its parent again.
 */
#include "core/reactive/WaitCallback.h"

#include <algorithm>

namespace Merovint::Utils {

void WaitCallback::AddChild(std::shared_ptr<WaitCallback> callback) {
  if (callback) _childrenCallbacks.push_back(std::move(callback));
}

void WaitCallback::RemoveChild(const std::shared_ptr<WaitCallback>& callback) {
  auto it = std::find(_childrenCallbacks.begin(), _childrenCallbacks.end(), callback);
  if (it != _childrenCallbacks.end()) _childrenCallbacks.erase(it);
}

bool WaitCallback::keepWaiting() const {
  if (_waiting) return true;
  return std::any_of(_childrenCallbacks.begin(), _childrenCallbacks.end(),
                     [](const std::shared_ptr<WaitCallback>& c) { return c->keepWaiting(); });
}

}  // namespace Merovint::Utils
