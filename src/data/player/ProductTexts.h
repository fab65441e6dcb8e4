#pragma once
#include <string>

#include "net/records/ProductBasic.h"
#include "net/records/ProductType.h"

namespace Vorl::Utils::Extensions {

// Inline product pictures (":coins:"; treats and event currency by the configured variant) and
// names.
std::string ProductToTextWithImages(ProductType type);
std::string ProductBasicToTextWithImages(const ProductBasic& product);
// The product's sign in markup, shown where its picture has not come: its inline picture, or a
// gift for a product without one.
std::string ProductSign(ProductType type);
std::string ProductToLocalizedString(ProductType type);

}  // namespace Vorl::Utils::Extensions
