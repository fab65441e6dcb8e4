/*
 * Passes the voice-room request and answer types to VORL_RECORD_IMPL.
 * VoiceGameGetHotRoomsParameters is left out because it has no VORL_RECORD line: it only carries
 * arguments inside the program.
 */
#include "net/records/VoiceRoomRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(SpeakersRoomChatSendRequest, SpeakersRoomChatSendResponse, SpeakersRoomDeleteMessageRequest,
                 SpeakersRoomDeleteMessageResponse, SpeakersRoomSearchRequest, SpeakersRoomSearchResponse,
                 VoiceGameGetFollowingRoomsRequest, VoiceGameGetHotRoomsRequest, VoiceGameGetPopularRoomsRequest,
                 VoiceGameGetRecentRoomsRequest, VoiceGameGetRecommendedRoomsRequest, VoiceGameGetTopRoomRequest,
                 VoiceGameGetOffsetRoomsResponse, VoiceGameGetTopRoomResponse)

}  // namespace Vorl::Network
