#pragma once
// The hint texts of product types that the bank and value-offer items show under a product.

#include <string>

#include "net/records/ProductType.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::UI {

class ProductsUtils {
 public:
  // The localised hint of the type; empty for a type without one.
  static std::string GetProductHintText(ProductType productType);

  // Mirrors on the player a product that a verified purchase (a pack's bonus, an offer's content)
  // brought. The one rule for every such local credit: coins are never added, because the server's
  // answer to the verification carries the new balance in its status and adding them here as well
  // would count them twice; every other product is added once, as a change of the
  // server-synchronised value that the next status confirms or replaces. False when nothing was
  // added.
  static bool AddPurchasedProduct(PlayerStats& player, ProductType type, int64_t count);
};

}  // namespace Vorl::UI
