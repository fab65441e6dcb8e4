#include "net/records/RelationsEventsRecords.h"

#include "analytics/Logg.h"

namespace Vorl::Network::Events {

bool RelationProgressChanged::IsLevelUp() const {
  if (!fromState || !toState) return false;
  return fromState->level < toState->level;
}

std::vector<RelationProgress> RelationsSummaryProgress::GetByType(ProgressType type) const {
  std::vector<RelationProgress> found;
  for (const auto& courtship : courtships)
    if (courtship.progressType == type) found.push_back(courtship);
  return found;
}

void PackBonusRewards::OnDeserialized(simdjson::dom::element data) {
  Logg::DebugLog("pack_bonus.rewards data: " + simdjson::minify(data));
}

}  // namespace Vorl::Network::Events
