/*
 * Supplies the mapping code for the account, follower, offer, task reward and poll records
 * declared in the header.
 */
#include "net/records/FollowersOffersRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// AdditionalFollowerListByIdParameters is absent because it has no record macro in the header; a
// new record declared there needs an entry here.
VORL_RECORD_IMPL(UserProfileAccountDeleteRequest, UserProfileAccountDeleteResponse, AdditionalSubscribesListRequest,
                 AdditionalSubscribesListResponse, AdditionalFollowersListByIdRequest,
                 AdditionalFollowersListByIdResponse, SubscribeOnUserRequest, SubscribeOnUserResponse,
                 SubscriptionDeleteRequest, SubscriptionDeleteResponse, ActivateValueOffersRequest,
                 DeletePlayerOffersRequest, DeleteValueOffersRequest, ValueOffersPurchased, ValueOffersShownRequest,
                 VoiceGameGetTaskRewardRequest, VoiceGameGetTaskRewardResponse, VoteAnswerRequest,
                 VoteAnswerResponse)

}  // namespace Vorl::Network
