#pragma once
// What a collected task, pass level, track level or won run gave, mirrored once its answer has
// come. The coins are left out: that answer's status already holds them, and adding them again
// would show them twice until the next status.
#include <algorithm>
#include <vector>

#include "data/player/PlayerStats.h"

namespace Vorl {

inline void AddGrantedPrizes(PlayerStats& stats, const PrizesBasic* bundle) {
  if (!bundle) return;
  PrizesBasic granted = *bundle;
  std::erase_if(granted.products, [](const auto& product) { return product.id == ProductType::Coins; });
  stats.AddPrizesBasic(&granted);
}

inline void AddGrantedProducts(PlayerStats& stats, const std::vector<ProductBasic>& products) {
  for (const auto& product : products)
    if (product.id != ProductType::Coins) stats.AddProduct(product.id, product.count);
}

}  // namespace Vorl
