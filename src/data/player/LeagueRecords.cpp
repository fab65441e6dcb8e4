/*
 * Expands the record mapping for the header's league and clan records.
 */
#include "data/player/LeagueRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(League, ClanInfo, Clan, ClanLeagueGroup, ClanLeagueData)

}  // namespace Vorl
