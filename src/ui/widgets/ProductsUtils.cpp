/*
 * Supplies the text under a product and credits a purchased product to the player. Both functions
 * keep no state between calls: the hint comes from a fixed table that pairs a product type with a
 * localisation key and an English text, and the credit is passed on to MirrorPurchasedProduct.
 */
#include "ui/widgets/ProductsUtils.h"

#include "data/player/IStorePurchase.h"
#include "data/player/PlayerStats.h"

#include "core/utils/text/LocalizationData.h"

namespace Vorl::UI {

std::string ProductsUtils::GetProductHintText(ProductType productType) {
  struct Hint {
    ProductType type;
    const char* key;
    const char* text;
  };
  // The key is stored and not built from the type's name, because the two can differ: ClanPoints
  // uses "hint_clan_league_points". Built at compile time, so a call only scans it.
  static constexpr Hint kHints[] = {
      {ProductType::Coins, "hint_coins", "Amount of coins"},
      {ProductType::Chance, "hint_chance", "Amount of \"Increase chance\""},
      {ProductType::Kick, "hint_kick", "Amount of \"Kicks\""},
      {ProductType::WheelOfFortune, "hint_wheel", "Amount of \"Wheel of fortune\""},
      {ProductType::Premium, "hint_premium", "Amount of premium days"},
      {ProductType::LeaguePoints, "hint_league_points", "Amount of league points"},
      {ProductType::SilverKey, "hint_silver_key", "Amount of silver keys"},
      {ProductType::CollectionGifts, "hint_collection_gifts", "Cost of collection gifts"},
      {ProductType::GoldKey, "hint_gold_key", "Amount of gold keys"},
      {ProductType::Robber, "hint_robber", "Amount of \"Robbers\""},
      {ProductType::ContestPoints, "hint_contest_points", "Amount of contest points"},
      {ProductType::ClanPoints, "hint_clan_league_points", "Amount of clan points"},
      {ProductType::AlbumsSticker, "hint_sticker", "Amount of stickers"},
  };
  // For Kick the scan stops at the third row and asks for "hint_kick", passing its English text
  // along.
  for (const Hint& hint : kHints)
    if (hint.type == productType) return LocalizationData::instance().GetString(hint.key, hint.text);
  return {};
}

bool ProductsUtils::AddPurchasedProduct(PlayerStats& player, ProductType type, int64_t count) {
  return MirrorPurchasedProduct(player, type, count);
}

}  // namespace Vorl::UI
