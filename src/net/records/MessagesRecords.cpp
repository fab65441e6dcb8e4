/*
 * Implements the mapping of private messages, their conversations and clan invitations.
 */
#include "net/records/MessagesRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

VORL_RECORD_IMPL(LinkData, InviteClanData, ClanInvite, Message, DialogCustomization, Dialog)

}  // namespace Vorl
