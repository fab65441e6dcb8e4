/*
 * Implements the few relation and reward events that have behaviour beyond their fields, and the
 * mappings of all records in the matching header.
 */
#include "net/records/RelationsEventsRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

bool RelationProgressChanged::IsLevelUp() const {
  if (!fromState || !toState) return false;
  // Strictly less: 2 to 3 is a level up, while 3 to 3 and 3 to 2 are not.
  return fromState->level < toState->level;
}

std::vector<RelationProgress> RelationsSummaryProgress::GetByType(ProgressType type) const {
  // Matches are copied out, so the result outlives the event, but the copies share its profiles;
  // no match gives an empty vector.
  std::vector<RelationProgress> found;
  for (const auto& courtship : courtships)
    if (courtship.progressType == type) found.push_back(courtship);
  return found;
}

void PackBonusRewards::OnDeserialized(simdjson::dom::element data) {
  // Only logs the payload as compact JSON; coins and gifts are left untouched.
  Logg::DebugLog("pack_bonus.rewards data: " + simdjson::minify(data));
}

}  // namespace Vorl::Network::Events

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(NewRelationAdded, NewRewardNotification, RelationNewLevel, RelationNewLevelPopup,
                 RelationProgressChanged, RelationsCounterChanged, RelationProgress, RelationsSummaryProgress,
                 RelationsUnlockedByServer, RelationsUpdateAttentionPoints, RelationsUpdatedPopup, RelationsWarning,
                 PartnerDivorced, RelationshipAcceptMarriageProposal, RelationshipFlirtationStateChanged,
                 RelationshipWeddingStateChanged, Gift, PackBonusRewards, PrizesReceived, RewardTrackPointsUpdated,
                 FakePositiveAnswerStatus)

}  // namespace Vorl::Network::Events
