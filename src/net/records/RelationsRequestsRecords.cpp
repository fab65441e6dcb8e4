/*
 * Supplies the mapping code for the relation and relationship requests and answers through a
 * single VORL_RECORD_IMPL call; the types, their endpoints and their field lists stay in the
 * headers, and there is no logic here.
 */
#include "net/records/RelationsRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// SettingValue and RelationSetting are listed too, although the header paired with this source
// does not declare them; RelationsSettingsResponse uses RelationSetting as its element type. A
// record added to the header needs its name in this list as well as its VORL_RECORD line there.
VORL_RECORD_IMPL(GetAdvancedRelationsRequest, AdvancedRelationProgress, ReceivedReward,
                 GetAdvancedRelationsResponse, GetRelationRewardRequest, GetRelationRewardResponse,
                 RelationsSettingsRequest, SettingValue, RelationSetting, RelationsSettingsResponse,
                 RelationsTutorialCompleteRequest, RelationsTutorialCompleteResponse, RelationsViewedRequest,
                 RelationsViewedResponse, SendInviteRequest, SendInviteResponse, SetRelationSettingRequest,
                 SetRelationSettingResponse, RelationshipBuyRingRequest, RelationshipBuyRingResponse,
                 RelationshipDivorceRequest, RelationshipDivorceResponse, RelationshipGetAdmirersRequest,
                 RelationshipGetAdmirersResponse, RelationshipGetLoveHouseRequest, RelationshipGetLoveHouseResponse,
                 RelationshipGetTopRequest, RelationshipGetTopResponse, RelationshipGetWeddingsTopRequest,
                 RelationshipGetWeddingsTopResponse, RelationshipMarriageProposalRequest,
                 RelationshipMarriageProposalResponse, RelationshipProposalAcceptRequest,
                 RelationshipProposalAcceptResponse, RelationshipProposalDeclineRequest,
                 RelationshipProposalDeclineResponse, RelationshipSetPublicRingRequest,
                 RelationshipSetPublicRingResponse, RelationshipStartAdmireRequest, RelationshipStartAdmireResponse,
                 RelationshipWeddingRequest, RelationshipWeddingResponse)

}  // namespace Vorl::Network
