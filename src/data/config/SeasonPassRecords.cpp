/*
 * Emits the mapping definitions for the level and reward records.
 */
#include "data/config/SeasonPassRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(VorlPassLevelReward, VorlPassLevel)

}  // namespace Vorl::Config
