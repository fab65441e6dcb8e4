/*
 * Hands the channel snapshot records to the mapping macro from RecordImpl.h.
 */
#include "net/records/ChannelSnapshotRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(FruitRouletteStateData, ToDContextData, ToDStateData, SpyUserVotedList, SpyStateData)

}  // namespace Vorl::Network::Events
