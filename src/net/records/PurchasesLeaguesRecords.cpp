/*
 * Gathers in one translation unit the implementation side of the record mappings that the matching
 * header declares, so the header states each type's fields and wire names while this list repeats
 * just the type names.
 */
#include "net/records/PurchasesLeaguesRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// Every type the header passes to VORL_RECORD or VORL_RECORD_DERIVED appears here once, so a
// record added, renamed or removed there needs the same change in this list. Nested types carry
// their outer class's name, as in LeagueGetRewardsResponse::Result, because the list stands at
// namespace scope, where a bare Result would not name that type. The spelling must match the
// declaration exactly, including Reqeust in the frame, hat and icon requests. The shared bases
// ServerRequestBase and ServerResponseBase are not listed, as the header only derives from them.
VORL_RECORD_IMPL(BuyProductRequest, VipSystemHintShownRequest, BuyProductGooglePlayRequest::DeveloperPayload, BuyProductGooglePlayRequest,
                 BuyProductGooglePlayResponse, BuyProductItunesRequest, BuyProductItunesResponse,
                 BuyProductUdpRequest, BuyProductUdpResponse, GetCoinPacksRequest, GetCoinPacksResponse,
                 LandingPageGetItemsRequest, LandingPageGetItemsResponse, SuperVipGetReward, UpdateCurrencyRequest,
                 UpdateCurrencyResponse, InterviewAnswerRequest, InterviewCloseRequest, ActivateEffectRequest,
                 ActivateFrameReqeust, ActivateHatReqeust, ActivateIconReqeust, ActivateItemRequest,
                 AddCollectionRequest, DeactivateHatReqeust, DeactivateIconReqeust, DeactivateItemRequest,
                 InventoryBagsRequest, InventoryEffectsRequest, ActivateBackgroundRequest, ActivateBottleRequest,
                 DeactivateBackgroundRequest, DeactivateBottleRequest, VorlPassAddPoints,
                 VorlPassCollectRewardRequest, VorlPassCollectRewardResponse, VorlPassGetGiftedUrlRequest,
                 VorlPassGetGiftedUrlResponse, VorlPassGetLevelPacksRequest, VorlPassGetLevelPacksResponse,
                 VorlPassGetLevelsRequest, VorlPassGetLevelsResponse, VorlPassMetaSliderClicked, VorlPassRequestVp,
                 VorlPassResetProgress, VorlPassSetPremium, HallOfFameTutorialShownRequest, LeagueGetAllRequest,
                 LeagueGetAllResponse, LeagueGetGroupRequest, LeagueGetGroupResponse, LeagueGetInfoRequest,
                 LeagueGetInfoResponse, LeagueGetRewardsRequest, LeagueGetRewardsResponse::Result,
                 LeagueGetRewardsResponse, LeagueGetTopRequest, LeagueGetTopResponse, LeagueGivePrizesRequest,
                 LeagueGivePrizesResponse, BankClosedTriggerRequest, BankClosedTriggerResponse, GetMagicBoxPacks,
                 MastersApprovePadawanQuestRequest, MastersApprovePadawanQuestResponse, MastersGetInfoRequest,
                 MastersGetInfoResponse, MastersGetTaskRewardRequest, MastersGetTaskRewardResponse,
                 MastersRefusePadawanQuestRequest, MastersRefusePadawanQuestResponse, MastersRemovePadawanRequest,
                 MastersRemovePadawanResponse)

}  // namespace Vorl::Network
