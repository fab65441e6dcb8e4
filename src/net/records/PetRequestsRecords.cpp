/*
 * Lists the pet and ratings messages for the mapping, requests and answers together.
 */
#include "net/records/PetRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// Types declared with VORL_RECORD and with VORL_RECORD_DERIVED share this one list.
// PetMergeParameter is absent because it has no mapping declaration; a new request or answer is
// added here as well as in the header.
VORL_RECORD_IMPL(PetBuyFeedRequest, PetBuyFeedResponse, PetAddPetsRequest, PetAddFoodRequest, PetActivateRequest,
                 PetsCompleteTutorialRequest, PetFeedRequest, PetFeedResponse, PetGetCoinsRequest,
                 PetGetCoinsResponse, PetGetListRequest, PetGetListResponse, PetGetStorageRequest,
                 PetGetStorageResponse, PetGetTopRequest, PetGetTopResponse, PetGetUserLocationRequest,
                 PetGetUserLocationResponse, PetMergeRequest, PetMergeResponse, PetOpenStorageRequest,
                 PetOpenStorageResponse, PetRemoveFromSlotRequest, PetRemoveFromSlotResponse, PetRewardedRequest,
                 PetRewardedResponse, PetSetToSlotRequest, PetSetToSlotResponse, PetSetTutorialStepRequest,
                 RatingsGetTopRequest, RatingsGetTopResponse)

}  // namespace Vorl::Network
