#pragma once
// What the server gave (a collected task, pass level, track level, won run, contest place, free
// reward, opened box or fed pet), mirrored once its answer has come. The coins are left out: that
// answer's status already holds them, and adding them again would show them twice until the next
// status.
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

// Prizes booked at a press ahead of the server's answer, coins left to that answer's status; the
// undo takes them back if the server says no.
inline Utils::RevertAction BookGrantedPrizes(PlayerStats& stats, const Basic::Prizes& prizes) {
  Basic::Prizes granted = prizes;
  std::erase_if(granted.products, [](const auto& product) { return product.productId == ProductType::Coins; });
  return stats.AddPrizes(granted);
}

inline void AddGrantedProducts(PlayerStats& stats, const std::vector<ProductBasic>& products) {
  for (const auto& product : products)
    if (product.id != ProductType::Coins) stats.AddProduct(product.id, product.count);
}

}  // namespace Vorl
