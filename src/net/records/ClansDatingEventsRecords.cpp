/*
 * Passes the clan and dating-route events to VORL_RECORD_IMPL in a single call and holds no other
 * logic.
 */
#include "net/records/ClansDatingEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// The names match the header's fourteen VORL_RECORD_DERIVED lines one for one.
VORL_RECORD_IMPL(ClanLeagueRewardEvent, ClanChatNewMessageReceived, ClanInviteStateUpdate, ClanJoinReceived,
                 ClanKickReceived, ClanLeaveReceived, DatingRoutesAllCompleted, DatingRoutesDisabled,
                 DatingRoutesOnboardingPartnerTaskCompleted, DatingRoutesOnboardingResetProgress,
                 DatingRoutesProgressBarReward, DatingRoutesQuestCompleted, DatingRoutesQuestProgressEvent,
                 DatingRoutesRefreshModule)

}  // namespace Vorl::Network::Events
