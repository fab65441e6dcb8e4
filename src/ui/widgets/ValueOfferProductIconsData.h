#pragma once
// The large product pictures of the value-offer views, set with the view's layout as a table of
// product type to sprite ("1=emoji:🪙;15=emoji:👑"; sprites as an Image shows them).
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProductType.h"

namespace Vorl {

struct ValueOfferProductIconItem {
  std::string bigIcon;
  ProductType productType = ProductType::Unknown;
};

class ValueOfferProductIconsData {
 public:
  std::vector<ValueOfferProductIconItem> items;

  // The icon of the first item of that type; none when no item has the type or that item has no
  // icon (a later item of the same type is not looked at).
  std::optional<std::string> GetSpriteByProductType(ProductType productType) const;
  // Entries without "=" or with a type that is not a number are skipped.
  static ValueOfferProductIconsData Parse(const std::string& text);
};

}  // namespace Vorl
