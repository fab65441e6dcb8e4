/*
 * Turns product types into display text, either as an image token such as ":coins:" or as a
 * localized name. ProductToTextWithImages holds the table of tokens, and the count text and the
 * sign are both built on it. The names come from a separate table, so a new product has to be
 * entered in each. Two tokens depend on the loaded game config, so their text can differ between
 * calls.
 */
#include "data/player/ProductTexts.h"

#include "core/utils/text/LocalizationData.h"
#include "data/config/EventContestConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/PetsConfig.h"

namespace Vorl::Utils::Extensions {

std::string ProductToTextWithImages(ProductType type) {
  switch (type) {
    case ProductType::Coins: return ":coins:";
    case ProductType::Chance: return ":chance:";
    case ProductType::Kick: return ":kick:";
    case ProductType::WheelOfFortune: return ":wheel:";
    case ProductType::LeaguePoints: return ":heart2:";
    case ProductType::ContestPoints: return ":contestPoint:";
    case ProductType::ClanPoints: return ":clanPoint:";
    case ProductType::VorlPassPoints: return ":vorlPassPoints:";
    case ProductType::EnergyDiamonds: return ":energy:";
    case ProductType::SlotSpins: return ":spin:";
    case ProductType::Food: {
      auto* config = GameConfig::instance();
      auto record = config ? config->petsConfig() : nullptr;
      // The picture follows the pets config: type 3 gives ":food3:". With no config or no pets
      // record it falls back to variant 1, ":food1:".
      const int variant = record ? record->type : 1;
      return ":food" + std::to_string(variant) + ":";
    }
    case ProductType::EventCurrency: {
      auto* config = GameConfig::instance();
      auto record = config ? config->eventContestConfig() : nullptr;
      // Chosen the same way as the food picture, but from the event contest config.
      const int variant = record ? record->type : 1;
      return ":event" + std::to_string(variant) + ":";
    }
    case ProductType::RewardTrackOceanPoint: return ":oceanPoint:";
    case ProductType::RewardTrackSpacePoint: return ":spacePoint:";
    // The empty result marks a type without a picture, and ProductSign tests for it.
    default: return "";
  }
}

std::string ProductBasicToTextWithImages(const ProductBasic& product) {
  // Count and token are joined without a space: 50 coins give "50:coins:". A type without a token
  // leaves just the number.
  return std::to_string(product.count) + ProductToTextWithImages(product.id);
}

std::string ProductSign(ProductType type) {
  const std::string sign = ProductToTextWithImages(type);
  return sign.empty() ? std::string("🎁") : sign;
}

std::string ProductToLocalizedString(ProductType type) {
  const char* key = "";
  const char* fallback = "";
  // Fewer types are covered than in the token table: contest points, for instance, have a token
  // but no name here.
  switch (type) {
    case ProductType::Coins: key = "coins", fallback = "Coins"; break;
    case ProductType::Chance: key = "ostrel_chance", fallback = "Chance"; break;
    case ProductType::Kick: key = "ostrel_kick", fallback = "Kick"; break;
    case ProductType::WheelOfFortune: key = "wheel_of_fortune", fallback = "Wheel of fortune"; break;
    case ProductType::LeaguePoints: key = "ostrel_league_points", fallback = "League points"; break;
    case ProductType::ClanPoints: key = "ostrel_clan_points", fallback = "Club points"; break;
    case ProductType::VorlPassPoints: key = "ostrel_vorlpass_points", fallback = "Vorl Pass points"; break;
    case ProductType::Food: key = "ostrel_pet_treat", fallback = "Treat"; break;
    default: break;
  }
  return LocalizationData::instance().GetString(key, fallback);
}

}  // namespace Vorl::Utils::Extensions
