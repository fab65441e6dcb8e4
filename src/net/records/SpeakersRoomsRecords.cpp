/*
 * Puts the mapping implementation of the speakers room requests and answers into one source file,
 * so users of the header need only the declarations.
 */
#include "net/records/SpeakersRoomsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// The list goes in pairs, a request and then its answer, and covers every record the header
// declares; a record added there needs its entry here too.
VORL_RECORD_IMPL(SpeakersRoomAddIconRequest, SpeakersRoomAddIconResponse, SpeakersRoomEditRequest,
                 SpeakersRoomEditResponse, SpeakersRoomExitRoomRequest, SpeakersRoomExitRoomResponse,
                 SpeakersRoomGetRequest, SpeakersRoomGetResponse, SpeakersRoomInviteRequest,
                 SpeakersRoomInviteResponse, SpeakersRoomKickRequest, SpeakersRoomKickResponse,
                 SpeakersRoomKickBanRequest, SpeakersRoomKickBanResponse, SpeakersRoomSetAdminMessageRequest,
                 SpeakersRoomSetAdminMessageResponse, SpeakersRoomSetFavoriteRequest,
                 SpeakersRoomSetFavoriteResponse, SpeakersRoomSetSpeakerRequest, SpeakersRoomSetSpeakerResponse,
                 SpeakersRoomsListRequest, SpeakersRoomsListResponse, SpeakersRoomUpdateSlotRequest,
                 SpeakersRoomUpdateSlotResponse)

}  // namespace Vorl::Network
