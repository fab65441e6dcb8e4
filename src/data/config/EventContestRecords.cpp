/*
 * Implements the record mapping of the event contest's answer records.
 */
#include "data/config/EventContestRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(EventContestTopUser, GeoGroup, EventDailyTaskData)

}  // namespace Vorl::Config
