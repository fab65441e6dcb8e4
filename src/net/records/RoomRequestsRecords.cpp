#include "net/records/RoomRequestsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

VORL_RECORD_IMPL(GetNewbieFreeGiftsRequest, GetNewbieFreeGiftsResponse::Result, GetNewbieFreeGiftsResponse,
                 JoinFriendRequest, JoinFriendResponse, KickKickRequest, KickKickRequestResponse, KickSaveRequest,
                 RemoveFromQueueRequest, RoomAnswerRequest, RoomChatListRequest, RoomChatListResponse,
                 RoomGetRequest, RoomIncrementChanceRequest, RoomSearchRequest, SendChatMessageRequest,
                 SendChatMessageResponse, SendGiftsRequest, TutorialGetRequest, TutorialGetResponse,
                 TutorialSendStepStatisticsRequest, TutorialSetStateRequest, UserOnlineCheckRequest,
                 UserOnlineCheckResponse, SessionIndexRequest, SessionIndexResponse, ShakeReceivedRequest,
                 ShakeReceivedResponse, ShakeSendRequest, ShakeSendResponse)

}  // namespace Vorl::Network
