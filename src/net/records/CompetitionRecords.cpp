/*
 * Passes the league, contest, clan and hall-of-fame records to VORL_RECORD_IMPL in one call, with
 * no other code.
 */
#include "net/records/CompetitionRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(LeaguePass, MagicBox, InteractionsTopConfig, Contest, ContestConfig, ClansConfig, LeagueOnboardingConfig,
                 LeaguePassData, HallOfFameTutorial, HallOfFameUserTopShort, HallOfFameUserTop, HallOfFameConfig,
                 GeoFlagsCachedConfig)

}  // namespace Vorl::Config
