#pragma once
#include <string>

#include "net/records/ProductBasic.h"
#include "net/records/ProductType.h"

namespace Vorl::Utils::Extensions {

// Inline product pictures (":coins:"; treats and event currency by the configured variant) and
// names.
std::string ProductToTextWithImages(ProductType type);
std::string ProductBasicToTextWithImages(const ProductBasic& product);
std::string ProductToLocalizedString(ProductType type);

}  // namespace Vorl::Utils::Extensions
