/*
 * Implements the mapping for a mixed group of requests and answers, from reward and offer calls to
 * spy game actions and statistics.
 */
#include "net/records/SpyOffersStatsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// The nested Options record needs its own entry, qualified by its enclosing request.
VORL_RECORD_IMPL(KORRewardCollectRequest, KORRewardCollectResponse, SpecialOfferBuy, SpecialOfferBuyResponse,
                 JoinSpyFriendRequest, JoinSpyFriendResponse, SpyRoundAnswerRequest, SpyRoundAnswerResponse,
                 SpyRoundVoteRequest, SpyRoundVoteResponse, SpyUserLikeRequest, SpyUserLikeResponse,
                 SpyUserReadyRequest, SpyUserReadyResponse, SendStatisticksRequest::Options, SendStatisticksRequest,
                 SendStatisticksResponse)

}  // namespace Vorl::Network
