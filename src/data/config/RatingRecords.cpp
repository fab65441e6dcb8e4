/*
 * Invokes the record implementation macro for the rating and reward-track records.
 */
#include "data/config/RatingRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RatingTopUser, RatingTopsByInterval, RatingTopsByType, RewardTrackLevelData)

}  // namespace Vorl::Config
