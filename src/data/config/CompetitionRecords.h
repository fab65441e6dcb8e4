#pragma once
// Records of the competitive features: magic boxes (timed paid packs, some with a league pass),
// the interactions top, contests and clans.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/StoreProductRecords.h"
#include "data/player/GoodsRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct LeaguePass {
  // The league the pass leads to.
  uint32_t level = 0;
  std::string description;
};
VORL_RECORD(LeaguePass, VORL_FIELD(level), VORL_FIELD(description))

// A timed paid pack; a pack with a league pass is a league pass.
struct MagicBox {
  int32_t id = 0;
  std::string name;
  std::string description;
  std::vector<SaleBonusProduct> products;
  std::vector<ExpiredGood> set;
  // Server timestamp.
  uint64_t endDate = 0;
  uint64_t priceLevel = 0;
  std::string sku;
  int32_t discountPercent = 0;
  std::string type;
  std::string widgetImageTemplate;
  int64_t timeout = 0;
  std::shared_ptr<LeaguePass> leaguePass;
};
VORL_RECORD(MagicBox, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(description), VORL_FIELD(products),
            VORL_FIELD(set), VORL_FIELD_AS(endDate, "end_date"), VORL_FIELD_AS(priceLevel, "price_level"),
            VORL_FIELD(sku), VORL_FIELD_AS(discountPercent, "value"), VORL_FIELD(type),
            VORL_FIELD_AS(widgetImageTemplate, "image"), VORL_FIELD(timeout),
            VORL_FIELD_AS(leaguePass, "league_pass"))

struct InteractionsTopConfig {
  // Seconds before the top may be asked for again.
  int32_t cooldownRequest = 0;
  // Most entries shown.
  int32_t count = 0;
};
VORL_RECORD(InteractionsTopConfig, VORL_FIELD_AS(cooldownRequest, "cooldown_request"), VORL_FIELD(count))

struct Contest {
  std::string id;
  std::string name;
};
VORL_RECORD(Contest, VORL_FIELD(id), VORL_FIELD(name))

struct ContestConfig {
  std::vector<Contest> contests;
  std::string contestImageUrlTemplate;
  std::string contestRulesUrlTemplate;
};
VORL_RECORD(ContestConfig, VORL_FIELD(contests), VORL_FIELD_AS(contestImageUrlTemplate, "contest_image_url_template"),
            VORL_FIELD_AS(contestRulesUrlTemplate, "contest_rules_url_template"))

struct ClansConfig {
  int32_t createCost = 0;
  int32_t maxCapacity = 0;
  int32_t minNameLength = 0;
  int32_t maxNameLength = 0;
  int32_t maxDescriptionLength = 0;
  int32_t defaultClanIcon = 0;
  std::vector<int32_t> availableIcons;
  // Address template of clan emblems.
  std::string iconsTemplate;
};
VORL_RECORD(ClansConfig, VORL_FIELD_AS(createCost, "cost"), VORL_FIELD_AS(maxCapacity, "max_capacity"),
            VORL_FIELD_AS(minNameLength, "min_name_length"), VORL_FIELD_AS(maxNameLength, "max_name_length"),
            VORL_FIELD_AS(maxDescriptionLength, "max_description_length"),
            VORL_FIELD_AS(defaultClanIcon, "default_clan_icon_id"), VORL_FIELD_AS(availableIcons, "icons"),
            VORL_FIELD_AS(iconsTemplate, "icon_template"))

}  // namespace Vorl::Config
