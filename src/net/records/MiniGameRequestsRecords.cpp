/*
 * Emits the record mapping for the mini-game requests, their answers and the ratings types.
 */
#include "net/records/MiniGameRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

// Listed apart from the others because it is declared in Vorl itself, while the types below belong
// to Vorl::Network.
VORL_RECORD_IMPL(RatingProfile)

namespace Network {

VORL_RECORD_IMPL(RatingList, RatingsInfo, EntertainerStatus, StartMiniGameRequest, StartMiniGameResponse,
                 StartEntertainerMiniGameRequest, StartEntertainerMiniGameResponse, CancelMiniGameRequest,
                 CancelMiniGameResponse, CompleteMiniGameTutorialStepRequest, CompleteMiniGameTutorialStepResponse,
                 GetMiniGameRulesSettingsRequest, GetMiniGameRulesSettingsResponse, GetRatingsRequest,
                 GetRatingsResponse, SetCurrentStrikerRequest, SetCurrentStrikerResponse, GetGameUrlRequest,
                 GetGameUrlResponse)

}  // namespace Network
}  // namespace Vorl
