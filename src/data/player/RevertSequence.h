#pragma once
// One undo for a list of undos of changes made in order: the later consequences are undone
// first, so each undo meets the state its change left.
#include <memory>
#include <vector>

#include "core/utils/common/RevertAction.h"

namespace Vorl {

inline Utils::RevertAction UndoInReverse(std::vector<Utils::RevertAction> parts) {
  auto shared = std::make_shared<std::vector<Utils::RevertAction>>(std::move(parts));
  return Utils::RevertAction([shared] {
    for (auto it = shared->rbegin(); it != shared->rend(); ++it) it->ApplyRevert();
  });
}

}  // namespace Vorl
