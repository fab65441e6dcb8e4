/*
 * Implements the mapping of the push events of the speakers rooms and the spy game.
 */
#include "net/records/SpeakersSpyEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// SpyRoundBase and SpyUserAnswer have no method name of their own, yet need entries: other records
// derive from the first or hold the second.
VORL_RECORD_IMPL(SpeakersRoomChatNew, SpeakersRoomDeleteMessage, SpeakersRoomInvite, SpeakersRoomOwnerEnter,
                 SpeakersRoomSlotUse, SpeakersRoomUpdateAdminMessage, SpeakersRoomUpdateRoomPoint,
                 SpeakersRoomUpdateSlot, SpeakersRoomUserEnter, SpeakersRoomUserExit, SpyRoundBase, SpyWaitingGame,
                 SpyReadyGame, SpyStartRound, SpyAnswerRound, SpyShortAnswerRound, SpyUserAnswer, SpyVotingRound,
                 SpyShortVotingRound, SpyVoteResultRound, SpyEndGame, SpyStatusBanned, SpyUpdateSlotInfo,
                 SpyUserAnswered, SpyUserLiked, SpyUserReady, SpyUserVoted)

}  // namespace Vorl::Network::Events
