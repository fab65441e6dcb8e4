/*
 * Passes the truth-or-dare requests, their answers and the shared ToDContextAnswer to
 * VORL_RECORD_IMPL.
 */
#include "net/records/TruthOrDareRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// Each record mapped in the header has its name here, requests next to their answers.
// ToDAnswerRequestHelper is left out because it has no mapping and only builds ToDAnswerRequest
// objects.
VORL_RECORD_IMPL(ToDActivityEffectEndRequest, ToDActivityEffectEndResponse, ToDChoiceRequest, ToDChoiceResponse,
                 ToDCompleteMatchingHintRequest, ToDCompleteMatchingHintResponse, ToDContextAnswer,
                 ToDAnswerRequest, ToDAnswerResponse, ToDGetCompetitionLeaderboardRequest,
                 ToDGetCompetitionLeaderboardResponse, GetMatchingListRequest, GetMatchingListResponse,
                 ToDSendVoteRequest, ToDSendVoteResponse, ToDTutorialRoundAnswerRequest,
                 ToDTutorialRoundAnswerResponse, ToDTutorialRoundChoiceRequest, ToDTutorialRoundChoiceResponse,
                 ToDUserOnlineCheckRequest, ToDUserOnlineCheckResponse)

}  // namespace Vorl::Network
