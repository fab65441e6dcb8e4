#include "core/utils/common/RevertAction.h"

#include <utility>

namespace Vorl::Utils {

struct RevertAction::Node {
  std::function<void()> revert;
  std::vector<RevertAction> nested;

  // A feature that adds one undo per change builds a long left-leaning chain; taking it apart
  // iteratively keeps a long chain from exhausting the stack.
  ~Node() {
    std::vector<std::shared_ptr<Node>> pending;
    for (auto& child : nested)
      if (child._node) pending.push_back(std::move(child._node));
    nested.clear();
    while (!pending.empty()) {
      std::shared_ptr<Node> node = std::move(pending.back());
      pending.pop_back();
      if (node.use_count() != 1) continue;
      for (auto& child : node->nested)
        if (child._node) pending.push_back(std::move(child._node));
      node->nested.clear();
    }
  }
};

RevertAction::RevertAction() : _node(std::make_shared<Node>()) {}

RevertAction::RevertAction(std::function<void()> revert) : _node(std::make_shared<Node>()) {
  _node->revert = std::move(revert);
}

void RevertAction::ApplyRevert() const {
  // Depth first, left to right, without recursion. The walk holds every node it will visit: a
  // callback may drop the last other holder of this tree (even of this action) while it runs.
  std::vector<std::shared_ptr<const Node>> stack{_node};
  while (!stack.empty()) {
    const std::shared_ptr<const Node> node = std::move(stack.back());
    stack.pop_back();
    if (node->revert) node->revert();
    for (auto it = node->nested.rbegin(); it != node->nested.rend(); ++it)
      if (it->_node) stack.push_back(it->_node);
  }
}

RevertAction operator+(const RevertAction& a, const RevertAction& b) {
  RevertAction combined;
  combined._node->nested = {a, b};
  return combined;
}

const std::function<void()>& RevertAction::revert() const { return _node->revert; }
const std::vector<RevertAction>& RevertAction::nested() const { return _node->nested; }

}  // namespace Vorl::Utils
