/*
 * Adds a bought product to the player's stats, refusing counts below 1 before the unsigned cast,
 * which would turn -1 into a huge amount.
 */
#include "data/player/IStorePurchase.h"

#include "data/player/PlayerStats.h"

namespace Vorl {

bool MirrorPurchasedProduct(PlayerStats& player, ProductType type, int64_t count) {
  if (type == ProductType::Coins || count <= 0) return false;
  player.AddProduct(type, static_cast<uint64_t>(count));
  return true;
}

}  // namespace Vorl
