#include "data/player/Profile.h"
#include "core/mapping/RecordImpl.h"

#include <charconv>
#include <stdexcept>

namespace Vorl {

void Profile::OnDeserialized() {
  products.clear();
  for (const auto& [key, count] : _productsRaw) {
    int32_t type = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), type);
    if (key.empty() || r.ec != std::errc() || r.ptr != key.data() + key.size())
      throw std::invalid_argument("Profile products key \"" + key + "\" is not a number");
    products.push_back(Products{static_cast<ProductType>(type), count});
  }
}

uint64_t Profile::GetProductsAmount(ProductType type) const {
  for (const auto& p : products)
    if (p.type == type) return p.count;
  return 0;
}

uint32_t Profile::GetLeagueCupsCount(uint32_t leagueId) const {
  for (const auto& c : leagueCups)
    if (c.leagueId == leagueId) return c.count;
  return 0;
}

uint32_t Profile::GetSuperLeagueCupsCount(uint32_t leagueId) const {
  for (const auto& c : superLeagueCups)
    if (c.leagueId == leagueId) return c.count;
  return 0;
}

}  // namespace Vorl

namespace Vorl {

VORL_RECORD_IMPL(Profile)

}  // namespace Vorl
