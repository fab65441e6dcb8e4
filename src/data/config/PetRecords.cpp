/*
 * Expands the record implementation macro for the five pet records.
 */
#include "data/config/PetRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(Production, Pet, PetLocationSlot, PetFloor, PetLocation)

}  // namespace Vorl::Config
