#include "data/player/Profile.h"

#include <charconv>

#include "analytics/Logg.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl {

void Profile::OnDeserialized() {
  products.clear();
  for (const auto& [key, count] : _productsRaw) {
    int32_t type = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), type);
    if (key.empty() || r.ec != std::errc() || r.ptr != key.data() + key.size()) {
      Logg::LogError("[Profile] products: key \"" + key + "\" is not a number, entry skipped");
      continue;
    }
    products.push_back(Products{static_cast<ProductType>(type), count});
  }
}

VORL_RECORD_IMPL(Profile)

}  // namespace Vorl
