/*
 * Implements the record mapping of PetTopUser: score, rank and user card.
 */
#include "net/records/PetTopRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(PetTopUser)

}  // namespace Vorl::Config
