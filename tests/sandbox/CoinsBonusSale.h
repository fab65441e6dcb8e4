#pragma once
// The coins bonus sale the sandbox can run: every coin pack brings bonus goods (a frame, a hat and
// two new gifts), and the sale's promo has its own background on the content server.

#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

// The promo's background: a picture of the content server, one a resolution.
inline constexpr const char* kCoinsBonusBackground = "content/image/coins_bonus_{resolution}.png";

// The packs' bonuses and the promo in the options snapshot; `contentBase` ends with "/".
void AddCoinsBonusSale(nlohmann::ordered_json& snapshot, const std::string& contentBase);

}  // namespace sandbox
