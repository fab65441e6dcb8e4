#pragma once
// Records of the competitive features: the league onboarding, magic boxes (timed paid packs, some
// with a league pass), the hall of fame, the interactions top, contests, clans and the cached flags
// of the event contest's country groups.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/StoreProductRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/ShortProfile.h"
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

  // Every "{id}" by the contest id, then every "{resolution}" by the density name.
  std::string GetContestImageUrl(const std::string& contestId) const;
  std::string GetContestRulesUrl() const { return contestRulesUrlTemplate; }
  const Contest* GetContestById(const std::string& contestId) const;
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

  // Every "{id}" by the decimal id, then every "{resolution}" by the density name.
  std::string GetClanEmblemUrl(int32_t id) const;
};
VORL_RECORD(ClansConfig, VORL_FIELD_AS(createCost, "cost"), VORL_FIELD_AS(maxCapacity, "max_capacity"),
            VORL_FIELD_AS(minNameLength, "min_name_length"), VORL_FIELD_AS(maxNameLength, "max_name_length"),
            VORL_FIELD_AS(maxDescriptionLength, "max_description_length"),
            VORL_FIELD_AS(defaultClanIcon, "default_clan_icon_id"), VORL_FIELD_AS(availableIcons, "icons"),
            VORL_FIELD_AS(iconsTemplate, "icon_template"))

// Module "league_onboarding".
struct LeagueOnboardingConfig {
  // The onboarding replaces the league reward dialog.
  bool isOverrideRewardDialog = false;
  uint32_t leagueId = 0;
  // Gift ids given free during the onboarding.
  std::vector<uint32_t> freeGifts;
  std::shared_ptr<Basic::Prizes> additionalPrizes;

  void SetOverrideRewardDialog() { isOverrideRewardDialog = false; }
};
VORL_RECORD(LeagueOnboardingConfig, VORL_FIELD(isOverrideRewardDialog), VORL_FIELD(leagueId), VORL_FIELD(freeGifts),
            VORL_FIELD(additionalPrizes))

// A record shape that no feature reads.
struct LeaguePassData {
  int32_t leagueId = 0;
  std::string description;
  std::vector<SaleBonusProduct> products;
  std::string sku;
};
VORL_RECORD(LeaguePassData, VORL_FIELD(leagueId), VORL_FIELD(description), VORL_FIELD(products), VORL_FIELD(sku))

struct HallOfFameTutorial {
  // The hall-of-fame tour is still to be shown on the leagues screen and in the room.
  bool isLeagueShowRequired = false;
  bool isRoomShowRequired = false;

  void SetLeagueShowComplete() { isLeagueShowRequired = false; }
  void SetRoomShowComplete() { isRoomShowRequired = false; }
};
VORL_RECORD(HallOfFameTutorial, VORL_FIELD(isLeagueShowRequired), VORL_FIELD(isRoomShowRequired))

// An entry of a tour top.
struct HallOfFameUserTopShort {
  std::shared_ptr<ShortProfile> shortProfile;
  uint64_t points = 0;
};
VORL_RECORD(HallOfFameUserTopShort, VORL_FIELD(shortProfile), VORL_FIELD(points))

// An entry of the monthly top.
struct HallOfFameUserTop : HallOfFameUserTopShort {
  int32_t cupsAmount = 0;
};
VORL_RECORD_DERIVED(HallOfFameUserTop, HallOfFameUserTopShort, VORL_FIELD(cupsAmount))

// Module "hall_of_fame".
struct HallOfFameConfig {
  // The loading screen shows the top.
  bool isShowTopInLoader = false;
  std::vector<HallOfFameUserTop> usersTop;
  std::shared_ptr<HallOfFameTutorial> tutorial;
};
VORL_RECORD(HallOfFameConfig, VORL_FIELD(isShowTopInLoader), VORL_FIELD(usersTop), VORL_FIELD(tutorial))

// The loading screen's copy of the event contest's leading flags, kept in the preferences under
// "eventContestGeoFlags"; shown only with at least three flags.
struct GeoFlagsCachedConfig {
  static constexpr const char* kPreferencesKey = "eventContestGeoFlags";
  std::vector<std::string> flags;
  std::string template_;
  std::string title;
};
VORL_RECORD(GeoFlagsCachedConfig, VORL_FIELD(flags), VORL_FIELD_AS(template_, "template"), VORL_FIELD(title))

}  // namespace Vorl::Config
