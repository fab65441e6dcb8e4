#include "data/config/CompetitionRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(LeaguePass, MagicBox, InteractionsTopConfig, Contest, ContestConfig, ClansConfig)

}  // namespace Vorl::Config
