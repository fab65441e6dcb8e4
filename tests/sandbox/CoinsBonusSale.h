#pragma once
// The coins bonus sale the sandbox can run: every coin pack brings bonus goods (a frame, a hat and
// two new gifts), and the sale's promo has its own background on the content server.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

// The promo's background: a picture of the content server, one a resolution.
inline constexpr const char* kCoinsBonusBackground = "content/image/coins_bonus_{resolution}.png";

// The bonus coins each pack brings on top of its own.
inline constexpr long long kCoinsBonusCoins = 50;

// The packs' bonuses and the promo in the options snapshot; `contentBase` ends with "/".
void AddCoinsBonusSale(nlohmann::ordered_json& snapshot, const std::string& contentBase);
// The push of the gifts a bought pack brought: its bonus coins and three gifts.
std::string CoinsBonusGiftsPush();
// The packs the payment routes sell carry the bonus, and their verification credits it.
void AddCoinsBonusToPacks(nlohmann::json& packs, std::map<std::string, long long>& coinsBySku);

}  // namespace sandbox
