#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Vorl::Utils {

// The undo of an optimistic local change. Undo actions combine into a tree (a + b holds both)
// that runs depth first, left to right, when the request behind the change fails. Copies share
// the same node. Main thread only.
class RevertAction {
 public:
  RevertAction();
  // Converts from a callback, so a change can return its undo lambda directly.
  RevertAction(std::function<void()> revert);  // NOLINT(google-explicit-constructor)

  // Runs the callback (when set), then every nested action in order. An exception from a
  // callback stops the rest of the tree and reaches the caller. Running twice runs it twice.
  void ApplyRevert() const;

  // A new node without a callback whose nested list is [a, b]; neither operand changes.
  friend RevertAction operator+(const RevertAction& a, const RevertAction& b);

  const std::function<void()>& revert() const;
  const std::vector<RevertAction>& nested() const;

 private:
  struct Node;
  std::shared_ptr<Node> _node;
};

}  // namespace Vorl::Utils
