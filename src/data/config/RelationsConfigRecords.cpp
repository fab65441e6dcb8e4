/*
 * Invokes the record implementation macro for the relations module and its attention-points
 * records.
 */
#include "data/config/RelationsConfigRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(AttentionPointsProgressStateInfo, AttentionPointsLeagueInfo, AttentionPointsInfo, RelationsConfig)

}  // namespace Vorl::Config
