#include "net/records/OffersRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

// SalesInfo is absent because the header declares it with VORL_RAW_RECORD.
VORL_RECORD_IMPL(AdPoint, AdPointProbability)

}  // namespace Vorl
