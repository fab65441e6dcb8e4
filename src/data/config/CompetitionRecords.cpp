/*
 * Fills the address templates of contest images and clan emblems for the current resolution and
 * finds a contest by its id, beside the mapping of the competitive records.
 */
#include "data/config/CompetitionRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(LeaguePass, MagicBox, InteractionsTopConfig, Contest, ContestConfig, ClansConfig, LeagueOnboardingConfig,
                 LeaguePassData, HallOfFameTutorial, HallOfFameUserTopShort, HallOfFameUserTop, HallOfFameConfig,
                 GeoFlagsCachedConfig)

std::string ContestConfig::GetContestImageUrl(const std::string& contestId) const {
  // The id goes in first, so a placeholder for the resolution inside the id would be filled as
  // well.
  return FillTemplate(FillTemplate(contestImageUrlTemplate, "{id}", contestId), "{resolution}", Utils::Resolution::currentName());
}

// A linear search where the first of several equal ids wins; the result belongs to this config and
// must not be kept beyond it.
const Contest* ContestConfig::GetContestById(const std::string& contestId) const {
  for (const auto& contest : contests)
    if (contest.id == contestId) return &contest;
  return nullptr;
}

// The number is turned into decimal text first: id 12 fills "{id}" with "12". The id is not
// checked against availableIcons.
std::string ClansConfig::GetClanEmblemUrl(int32_t id) const {
  return FillTemplate(FillTemplate(iconsTemplate, "{id}", std::to_string(id)), "{resolution}", Utils::Resolution::currentName());
}

}  // namespace Vorl::Config
