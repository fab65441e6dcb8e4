#pragma once
#include <string>

#include "data/player/ProductBasic.h"
#include "data/player/ProductType.h"

namespace Vorl::Utils::Extensions {

// Inline product pictures (":coins:"; treats and event currency by the configured variant) and
// names.
std::string ProductToTextWithImages(ProductType type);
std::string ProductBasicToTextWithImages(const ProductBasic& product);
std::string ProductToLocalizedString(ProductType type);

}  // namespace Vorl::Utils::Extensions
