/*
 * Supplies the mapping implementation for EnergyState, the header's only record.
 */
#include "net/records/EnergyRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(EnergyState)

}  // namespace Vorl::Network
