/*
 * Implements the mapping of the join-a-friend record whose fields the header lists.
 */
#include "net/records/LobbyRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(JoinFriendOptions)

}  // namespace Vorl
