#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"

namespace Merovint::Utils {

// A wait object that a routine awaits (co_await engine::WaitFor(callback)) until Continue has been
// called and every child has been released too.
class WaitCallback : public engine::WaitCondition {
 public:
  WaitCallback() = default;

  void Continue() { _waiting = false; }
  void Reset() { _waiting = true; }
  // An empty child is ignored; the same child may be added twice.
  void AddChild(std::shared_ptr<WaitCallback> callback);
  // Removes the first occurrence.
  void RemoveChild(const std::shared_ptr<WaitCallback>& callback);
  void RemoveAllChildren() { _childrenCallbacks.clear(); }

  bool keepWaiting() const override;

 private:
  bool _waiting = true;
  std::vector<std::shared_ptr<WaitCallback>> _childrenCallbacks;
};

using WaitCallbackPtr = std::shared_ptr<WaitCallback>;

}  // namespace Merovint::Utils
