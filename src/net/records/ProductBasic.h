#pragma once
#include <cstdint>
#include <string>

#include "net/records/ProductType.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// An amount of one product.
struct ProductBasic {
  uint64_t count = 0;
  ProductType id = ProductType::Unknown;
};

VORL_RECORD(ProductBasic, VORL_FIELD(count), VORL_FIELD(id))

// A product with a hint text.
struct ProductBasicWithHint : ProductBasic {
  std::string title;
};
VORL_RECORD_DERIVED(ProductBasicWithHint, ProductBasic, VORL_FIELD(title))

// A product with the count it had before a change.
struct ProductWithOldCount : ProductBasic {
  uint64_t oldCount = 0;
};
VORL_RECORD_DERIVED(ProductWithOldCount, ProductBasic, VORL_FIELD(oldCount))

// A product of a league or contest prize.
struct RewardProduct {
  uint64_t count = 0;
  ProductType productId = ProductType::Unknown;
};
VORL_RECORD(RewardProduct, VORL_FIELD(count), VORL_FIELD(productId))

}  // namespace Vorl
