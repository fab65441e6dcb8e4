/*
 * Parses the type-to-sprite table and finds a product's picture in it, keeping the entries in
 * their written order.
 */
#include "ui/widgets/ValueOfferProductIconsData.h"

#include <charconv>

namespace Vorl {

std::optional<std::string> ValueOfferProductIconsData::GetSpriteByProductType(ProductType productType) const {
  for (const ValueOfferProductIconItem& item : items) {
    if (item.productType != productType) continue;
    if (item.bigIcon.empty()) return std::nullopt;
    return item.bigIcon;
  }
  return std::nullopt;
}

ValueOfferProductIconsData ValueOfferProductIconsData::Parse(const std::string& text) {
  ValueOfferProductIconsData data;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(';', at), text.size());
    const std::string entry = text.substr(at, end - at);
    // Steps past the separator; after the last entry this exceeds the size and ends the loop.
    at = end + 1;
    const size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    int type = 0;
    const char* first = entry.data();
    const auto [last, error] = std::from_chars(first, first + eq, type);
    // The number must fill everything before "=": "15=a" is kept, while "1x=a", "1 =a" and "=a"
    // are skipped.
    if (error != std::errc() || last != first + eq) continue;
    data.items.push_back({entry.substr(eq + 1), static_cast<ProductType>(type)});
  }
  return data;
}

}  // namespace Vorl
