// The contests' and clans' image addresses and the contest lookup.
#include "net/records/CompetitionRecords.h"

#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

// The inner call puts in the id and the outer one the resolution's name: "c/{id}/{resolution}.png"
// with id "7" is "c/7/{resolution}.png" in between.
std::string ContestConfig::GetContestImageUrl(const std::string& contestId) const {
  return FillTemplate(FillTemplate(contestImageUrlTemplate, "{id}", contestId), "{resolution}", Utils::Resolution::currentName());
}

const Contest* ContestConfig::GetContestById(const std::string& contestId) const {
  for (const auto& contest : contests)
    if (contest.id == contestId) return &contest;
  // An unknown id gives null, so callers must check. A found contest is a pointer into contests,
  // good until that vector changes.
  return nullptr;
}

std::string ClansConfig::GetClanEmblemUrl(int32_t id) const {
  return FillTemplate(FillTemplate(iconsTemplate, "{id}", std::to_string(id)), "{resolution}", Utils::Resolution::currentName());
}

}  // namespace Vorl::Config
