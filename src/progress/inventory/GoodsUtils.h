#pragma once
// Helpers over lists of goods shared by the inventory strips and the offer views.

#include <string>
#include <vector>

#include "net/records/GoodsRecords.h"

namespace Vorl {

namespace GoodsUtils {

// Groups goods into frame-hat-icon sets: each good goes into the first set whose slot for its kind
// is empty (no id), or into a new set at the end. Goods of other kinds are left out.
std::vector<SetOfGoods> GetCombinedSets(const std::vector<ExpiredGood>& set);

// The order in which a strip creates its cells: the new goods first, then the others, each group
// keeping the bag's order. Returns indices into goods.
std::vector<size_t> NewFirstOrder(const std::vector<ExpiredGood>& goods, const std::vector<std::string>& newIds);

}  // namespace GoodsUtils
}  // namespace Vorl
