#pragma once
// The hint texts of product types that the bank and value-offer items show under a product.

#include <string>

#include "data/player/ProductType.h"

namespace Vorl::UI {

class ProductsUtils {
 public:
  // The localised hint of the type; empty for a type without one.
  static std::string GetProductHintText(ProductType productType);
};

}  // namespace Vorl::UI
