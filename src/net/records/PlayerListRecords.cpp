/*
 * Implements the record mappings of Guest and Place, both holding a user card.
 */
#include "net/records/PlayerListRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(Guest, Place)

}  // namespace Vorl
