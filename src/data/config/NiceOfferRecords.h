/*
 * Describes the special offers as plain records, each followed by the mapping that ties its
 * members to the keys of the data. The top record holds two lists: the active entries, with a type
 * and an end time, and the offers, with their items and products. Both lists carry the same type
 * enum, and nothing here enforces that an entry in one has a counterpart in the other.
 */
#pragma once
// The special ("nice") offers of the options snapshot.

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Travels as its name.
enum class NiceOfferType { goldRush = 0, roomMaster = 1, superStyle = 2, none = 3 };
// Since values travel by name, renaming an enumerator changes the data format, while changing its
// number does not.
VORL_ENUM_BY_NAME(NiceOfferType, goldRush, roomMaster, superStyle, none)

struct NiceOffersActive {
  // A default-built entry reads as goldRush, not as none.
  NiceOfferType type = NiceOfferType::goldRush;
  // End of the offer, server timestamp.
  int64_t finishTime = 0;
};
VORL_RECORD(NiceOffersActive, VORL_FIELD(type), VORL_FIELD_AS(finishTime, "finish_time"))

struct NiceProduct {
  std::string iconPath;
  // The former count.
  int32_t prevCount = 0;
  int32_t count = 0;
  ProductType productId{};
};
// Only count keeps its member name as the key; the others are spelled out in snake case.
VORL_RECORD(NiceProduct, VORL_FIELD_AS(iconPath, "icon"), VORL_FIELD_AS(prevCount, "prev_count"), VORL_FIELD(count),
            VORL_FIELD_AS(productId, "product_id"))

struct NiceOfferItem {
  std::string sku;
  float priceCoef = 0;
  float price = 0;
  std::vector<NiceProduct> products;
};
VORL_RECORD(NiceOfferItem, VORL_FIELD(sku), VORL_FIELD_AS(priceCoef, "price_coef"), VORL_FIELD(price),
            VORL_FIELD(products))

struct NiceOffer {
  NiceOfferType type = NiceOfferType::goldRush;
  std::vector<NiceOfferItem> niceOfferItems;
  std::string description;
};
VORL_RECORD(NiceOffer, VORL_FIELD(type), VORL_FIELD_AS(niceOfferItems, "items"), VORL_FIELD(description))

struct NiceOffersConfig {
  std::vector<NiceOffersActive> niceOffersActive;
  std::vector<NiceOffer> niceOffers;
};
// The member names can change freely as long as these key strings stay.
VORL_RECORD(NiceOffersConfig, VORL_FIELD_AS(niceOffersActive, "nice_offers_active"),
            VORL_FIELD_AS(niceOffers, "nice_offers"))

}  // namespace Vorl::Config
