/*
 * Arranges lists of goods for display with plain linear searches that keep the input order and
 * hold no state.
 */
#include "progress/inventory/GoodsUtils.h"

#include <algorithm>

namespace Vorl::GoodsUtils {

// Frames F1 and F2 followed by hat H1 give {F1, H1} and {F2}: the hat's search starts again from
// the first set.
std::vector<SetOfGoods> GetCombinedSets(const std::vector<ExpiredGood>& set) {
  std::vector<SetOfGoods> sets;
  for (const ExpiredGood& good : set) {
    ExpiredGood SetOfGoods::*slot = nullptr;
    switch (good.type) {
      case Artifact::Type::Frames: slot = &SetOfGoods::frame; break;
      case Artifact::Type::Hats: slot = &SetOfGoods::hat; break;
      case Artifact::Type::Icons: slot = &SetOfGoods::icon; break;
      default: break;
    }
    if (!slot) continue;
    auto free = std::find_if(sets.begin(), sets.end(), [slot](const SetOfGoods& s) { return (s.*slot).id.empty(); });
    if (free == sets.end()) free = sets.insert(sets.end(), SetOfGoods{});
    (*free).*slot = good;
  }
  return sets;
}

// With goods a, b, c and newIds holding only c, the result is 2, 0, 1.
std::vector<size_t> NewFirstOrder(const std::vector<ExpiredGood>& goods, const std::vector<std::string>& newIds) {
  std::vector<size_t> fresh, others;
  for (size_t i = 0; i < goods.size(); ++i) {
    const bool isNew = std::find(newIds.begin(), newIds.end(), goods[i].id) != newIds.end();
    (isNew ? fresh : others).push_back(i);
  }
  fresh.insert(fresh.end(), others.begin(), others.end());
  return fresh;
}

}  // namespace Vorl::GoodsUtils
