/*
 * Implements the product record mappings; RewardProduct names its type `productId`, not `id`.
 */
#include "net/records/ProductBasic.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(ProductBasic, ProductBasicWithHint, ProductWithOldCount, RewardProduct)

}  // namespace Vorl
