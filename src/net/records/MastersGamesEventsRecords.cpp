/*
 * Implements the mapping of the push events whose fields and method names the header declares;
 * even the carrom popup event, which lists no fields, has its entry here.
 */
#include "net/records/MastersGamesEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(MastersDailyTaskProgressEvent, MastersIsAllQuestEnded, PadawanQuestAppeared,
                 PadawanQuestDisappeared, MentorOnline, MessageStickersGot, CarromShowPopup,
                 CarromToBottleShowPopup, GetMiniGameResults, UpdateMiniGameSessionStatus, NiceOffersAdded,
                 PaymentPrivacyComplete, PetActivateLeaguePointsXn, PetAddResource,
                 PetUpdateCheckpointVorlPassPoints)

}  // namespace Vorl::Network::Events
