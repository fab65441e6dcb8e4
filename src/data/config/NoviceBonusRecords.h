#pragma once
// The free novice bonus: daily rewards offered to new players, with a reminder notice.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/ProductBasic.h"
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
};
VORL_RECORD(FreeNoviceBonusConfig, VORL_FIELD_AS(needToShow, "need_to_show"), VORL_FIELD_AS(pushTime, "push_time"),
            VORL_FIELD_AS(freeNoviceBonusOffersData, "offer_data"))

}  // namespace Vorl::Config
