/*
 * Implements the record mapping of the event contest module's record.
 */
#include "data/config/EventContestConfig.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(EventContestConfig)

}  // namespace Vorl
