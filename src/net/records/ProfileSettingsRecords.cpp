/*
 * Expands VORL_RECORD_IMPL for TicketSubject alone; ProfileSettingsData has no VORL_RECORD
 * declaration.
 */
#include "net/records/ProfileSettingsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(TicketSubject)

}  // namespace Vorl
