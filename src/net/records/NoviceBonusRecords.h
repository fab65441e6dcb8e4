#pragma once
// The forcing offers (discounted packs pushed for a limited time) and the free novice bonus (daily
// rewards offered to new players, with a reminder notice).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct FreeNoviceBonusItemData {
  ProductType productType{};
  int32_t quantity = 0;
  std::string imageUrl;
  std::string additionalImageUrl;
  int32_t duration = 0;
};
VORL_RECORD(FreeNoviceBonusItemData, VORL_FIELD_AS(productType, "product_type"), VORL_FIELD(quantity),
            VORL_FIELD_AS(imageUrl, "image_url"), VORL_FIELD_AS(additionalImageUrl, "additional_image_url"),
            VORL_FIELD(duration))

// One day of the bonus.
struct FreeNoviceBonusData {
  // How the day is drawn.
  std::string viewType;
  int32_t day = 0;
  std::vector<FreeNoviceBonusItemData> itemsData;
};
VORL_RECORD(FreeNoviceBonusData, VORL_FIELD_AS(viewType, "view_type"), VORL_FIELD(day),
            VORL_FIELD_AS(itemsData, "rewards"))

struct FreeNoviceBonusOffersData {
  // Localisation keys.
  std::string titleKey;
  std::string descriptionKey;
  int32_t currentDay = 0;
  std::vector<FreeNoviceBonusData> freeNoviceBonuses;
};
VORL_RECORD(FreeNoviceBonusOffersData, VORL_FIELD_AS(titleKey, "title_key"),
            VORL_FIELD_AS(descriptionKey, "description_key"), VORL_FIELD_AS(currentDay, "current_day"),
            VORL_FIELD_AS(freeNoviceBonuses, "prizes"))

struct FreeNoviceBonusConfig {
  bool needToShow = false;
  // Unix seconds of the reminder notice.
  int64_t pushTime = 0;
  std::shared_ptr<FreeNoviceBonusOffersData> freeNoviceBonusOffersData;

  void SetNeedToShow(bool value) { needToShow = value; }
};
VORL_RECORD(FreeNoviceBonusConfig, VORL_FIELD_AS(needToShow, "need_to_show"), VORL_FIELD_AS(pushTime, "push_time"),
            VORL_FIELD_AS(freeNoviceBonusOffersData, "offer_data"))

// A record of the same family that nothing in the client carries or reads.
struct FreeNoviceCoinsConfig {
  bool needToShow = false;
  int32_t coins = 0;
  int64_t pushTime = 0;
};
VORL_RECORD(FreeNoviceCoinsConfig, VORL_FIELD_AS(needToShow, "need_to_show"), VORL_FIELD_AS(coins, "current_day_coins"),
            VORL_FIELD_AS(pushTime, "push_time"))

struct ForcingOffer {
  // Store product id.
  std::string sku;
  std::shared_ptr<ProductBasic> product;
  int32_t discount = 0;
};
VORL_RECORD(ForcingOffer, VORL_FIELD(sku), VORL_FIELD(product), VORL_FIELD(discount))

// Module "forcing_offers": the offers end at "end_time", or, with "last_show", "show_delay"
// seconds after the controller applies the record.
struct ForcingOffersConfig {
  // Unix seconds.
  int64_t endTime = 0;
  int64_t showDelay = 0;
  bool lastShow = false;
  std::vector<ForcingOffer> offers;
};
VORL_RECORD(ForcingOffersConfig, VORL_FIELD_AS(endTime, "end_time"), VORL_FIELD_AS(showDelay, "show_delay"),
            VORL_FIELD_AS(lastShow, "last_show"), VORL_FIELD(offers))

}  // namespace Vorl::Config
