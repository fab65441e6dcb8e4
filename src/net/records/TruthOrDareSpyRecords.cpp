/*
 * Passes ToDCompetitionData, the header's one mapped struct, to VORL_RECORD_IMPL.
 */
#include "net/records/TruthOrDareSpyRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(ToDCompetitionData)

}  // namespace Vorl
