/*
 * Implements the mappings of the base top entry and its ranked extension.
 */
#include "net/records/RelationsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(OsaUser, ZivEriDuvu)

}  // namespace Vorl
