/*
 * Builds the chat-line removal request and instantiates the record mapping for the header's
 * requests and answers. Apart from that one factory the records are plain data, filled in member
 * by member by whoever sends them.
 */
#include "net/records/StoryEventContestRecords.h"
#include "core/mapping/RecordImpl.h"

#include <limits>

namespace Vorl::Network {

// Each call returns a filled request, so the optional is never empty here. The text is taken by
// value, which lets a caller that is done with its string move it in.
std::optional<RemoveRoomChatMessageRequest> RemoveRoomChatMessageRequest::Create(std::string text, uint64_t authorId,
                                                                                std::string* error) {
  // A null `error` is allowed and is the default. Clearing a given one drops text left from an
  // earlier call, so a reused string does not look like a new failure.
  if (error) error->clear();
  RemoveRoomChatMessageRequest request;
  request.text = std::move(text);
  // Both sides are 64 bits wide, so the id is kept whole: 4294967297 stays 4294967297, where a
  // 32-bit member would keep 1, another player's id.
  request.userId = authorId;
  return request;
}

}  // namespace Vorl::Network

namespace Vorl::Network {

// Each record that the header declares with a mapping macro is named here; a new one belongs in
// this list too. Some requests, such as GetTranslationsRequest, have no answer record beside them.
VORL_RECORD_IMPL(ChooseStgPathRequest, ChooseStgPathResponse, EndStgSceneRequest, EndStgSceneResponse,
                 PlayStgSceneRequest, PlayStgSceneResponse, StgChangeStateRequest, StgChangeStateResponse,
                 StgSkipQuestRequest, StgSkipQuestResponse, RemoveRoomChatMessageRequest,
                 RemoveRoomChatMessageResponse, EntertainerSetRoomLabelRequest, EntertainerSetRoomLabelResponse,
                 EventContestGeoGroupRequest, EventContestGeoGroupResponse, EventContestGeoTopRequest,
                 EventContestGeoTopResponse, EventContestGetTopRequest, EventContestGetTopResponse,
                 EventContestHelixStartRequest, EventContestHelixStartResponse, EventContestHelixFinishRequest,
                 EventContestHelixFinishResponse, EventContestHelixNextTryRequest, EventContestHelixNextTryResponse,
                 EventContestHelixTopRequest, EventContestHelixTopResponse, EventContestOpenBoxRequest,
                 EventContestOpenBoxResponse, RewardsGetRequest, RewardsGetResponse,
                 RewardsProgressGetRewardRequest, RewardsProgressGetRewardResponse,
                 RewardsProgressGetTaskRewardRequest, RewardsProgressGetTaskRewardResponse, ComplainSendRequest,
                 ComplainSendResponse, FeedbackSendRequest, FeedbackSendResponse, SendFeedbackRequest,
                 ForcingOfferTriggerRequest, GetFreeNoviceBonusRequest, GetFreeNoviceBonusResponse,
                 GetFreeNoviceAdsTrigger, FreeMentorsConfirmationRequest, FreeMentorsConfirmationResponse,
                 FreeMentorsGetRewardRequest, FreeMentorsGetRewardResponse, FreeMentorsGetStatsRequest,
                 FreeMentorsGetStatsResponse, FruitRouletteGetLastBetsRequest, FruitRouletteGetLastBetsResponse,
                 FruitRouletteGetTopRequest, FruitRouletteGetTopResponse, FruitRouletteSetBetRequest,
                 FruitRouletteSetBetResponse, GetTranslationsRequest, GuestAddRequest, GuestAddResponse,
                 GuestPrivacyRequest, GuestPrivacyResponse, GuestsListRequest, GuestsListResponse,
                 GuestsPeekRequest, GuestsPeekResponse)

}  // namespace Vorl::Network
