/*
 * Adds a coins bonus to sandbox data. One helper builds the bonus for both the pack list and the
 * start-up snapshot, so the two agree on what a purchase brings.
 */
#include "sandbox/CoinsBonusSale.h"

namespace sandbox {
namespace {

nlohmann::json CoinsBonusOfAPack() {
  return {{"percent", 20}, {"products", nlohmann::json::array({{{"productId", 1}, {"count", kCoinsBonusCoins}}})}};
}

}  // namespace

std::string CoinsBonusGiftsPush() {
  return nlohmann::json{{"coins", kCoinsBonusCoins},
                        {"gifts", nlohmann::json::array({{{"giftId", 3}, {"count", 2}}, {{"giftId", 5}, {"count", 1}}, {{"giftId", 8}, {"count", 3}}})}}
      .dump();
}

// Also raises the coins credited for each known sku, so the purchase pays out what the pack shows.
// A second call would add the bonus coins again; skus missing from the map are not added.
void AddCoinsBonusToPacks(nlohmann::json& packs, std::map<std::string, long long>& coinsBySku) {
  if (!packs.is_array()) return;
  for (auto& pack : packs) {
    pack["sale_bonus"] = CoinsBonusOfAPack();
    const std::string sku = pack.value("sku", std::string());
    if (auto it = coinsBySku.find(sku); it != coinsBySku.end()) it->second += kCoinsBonusCoins;
  }
}

// Missing levels are created on the way, and packs that are not an array are left alone. An
// existing sale keeps its other fields, while "promo" is replaced whole.
void AddCoinsBonusSale(nlohmann::ordered_json& snapshot, const std::string& contentBase) {
  const nlohmann::json bonus = CoinsBonusOfAPack();
  auto& packs = snapshot["products"]["coins"]["packs"];
  if (packs.is_array())
    for (auto& pack : packs) pack["sale_bonus"] = bonus;
  auto& sale = snapshot["coins_bonus_sale"];
  if (!sale.is_object()) sale = nlohmann::ordered_json::object();
  sale["promo"] = {{"background", contentBase + kCoinsBonusBackground},
                   {"background_offset", {{"x", 0}, {"y", 0}}},
                   {"close_color", "#ffffff"},
                   {"text_color", "#6a1b4d"},
                   {"products",
                    {{"frames", nlohmann::json::array({{{"id", 7}}})},
                     {"hats", nlohmann::json::array({{{"id", 31}}})},
                     {"new_gifts", nlohmann::json::array({3, 5})}}}};
}

}  // namespace sandbox
