/*
 * Turns the raw product map of a freshly read profile into the typed `products` list and routes
 * JSON and MsgPack reading through one shared reader. `_productsRaw` stays as it was read.
 */
#include "net/records/Profile.h"

#include <charconv>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "data/player/ProfileNameReaders.h"

namespace Vorl {

void Profile::OnDeserialized() {
  // Starting from an empty list keeps a second call from doubling the entries.
  products.clear();
  for (const auto& [key, count] : _productsRaw) {
    int32_t type = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), type);
    // The whole key has to be consumed: "12" passes, while "12x" stops at the x and is skipped. A
    // number too large for int32_t fails through `r.ec`.
    if (key.empty() || r.ec != std::errc() || r.ptr != key.data() + key.size()) {
      Logg::LogError("[Profile] products: key \"" + key + "\" is not a number, entry skipped");
      continue;
    }
    products.push_back(Products{static_cast<ProductType>(type), count});
  }
}

// As a short profile's, the readers cut the name as they read it.
bool VorlReadRecord(const Records::JsonNode& node, Profile& out, Records::ReadContext& ctx) {
  return ReadRecordCuttingName(node, out, ctx);
}
bool VorlReadRecord(const Records::MsgPackNode& node, Profile& out, Records::ReadContext& ctx) {
  return ReadRecordCuttingName(node, out, ctx);
}
Records::Json VorlRecordToJson(const Profile& value) { return Records::detail::RecordToJsonOf(value); }
const Records::RecordOps& VorlRecordOps(const Profile*) { return Records::detail::OpsOf<Profile>(); }

}  // namespace Vorl
