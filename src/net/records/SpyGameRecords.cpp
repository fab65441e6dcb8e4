/*
 * Implements the mapping of the spy game's seat and module records.
 */
#include "net/records/SpyGameRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(SpySlotInfo, SpyUserSlotInfo, SpyFaqCategory, SpyGameFaqConfig, SpyGameSettingsConfig, SpyGameConfig)

}  // namespace Vorl::Config
