/*
 * Implements the record mapping of PetStorage, whose fields the header lists.
 */
#include "net/records/PetStorageRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(PetStorage)

}  // namespace Vorl::Config
