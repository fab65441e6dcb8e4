#pragma once
// Requests and answers of the room table (search, snapshot, answers, chat, gifts, kicks, the
// queue, the chance increase, presence, the room tutorial), of the session index and of nudges.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GiftPackRecords.h"
#include "net/backend/ServerRecords.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/RoomStateRecords.h"

namespace Vorl::Network {

// ---- Room table, queue, kicks, answers and chat

// Nothing sends it at present.
class GetNewbieFreeGiftsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/gift/getNewbieFreeGifts", Post, HttpMethod)
  uint64_t receiverId = 0;
};
VORL_RECORD_DERIVED(GetNewbieFreeGiftsRequest, ServerRequestBase, VORL_FIELD_AS(receiverId, "receiver_id"))

struct GetNewbieFreeGiftsResponse {
  struct Result {
    // Gift ids.
    std::vector<uint32_t> gifts;
    bool isFriend = false;
  };
  std::shared_ptr<Result> result;
};
VORL_RECORD(GetNewbieFreeGiftsResponse::Result, VORL_FIELD(gifts), VORL_FIELD_AS(isFriend, "is_friend"))
VORL_RECORD(GetNewbieFreeGiftsResponse, VORL_FIELD(result))

// Sits down at a friend's table.
class JoinFriendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/sit_down_to_friend", Post, None)
  uint64_t friendId = 0;
  // Where the join started; an empty text, never null, when it names no place.
  std::string fromPlace;
};
VORL_RECORD_DERIVED(JoinFriendRequest, ServerRequestBase, VORL_FIELD_AS(friendId, "friend_id"),
                    VORL_FIELD_AS(fromPlace, "from"))

struct JoinFriendResponse {
  bool result = false;
  bool queue = false;
  std::string error;
};
VORL_RECORD(JoinFriendResponse, VORL_FIELD(result), VORL_FIELD(queue), VORL_FIELD(error))

// Kicks a player from the table.
class KickKickRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/kick/kick", Get, None)
  uint64_t receiverId = 0;
};
VORL_RECORD_DERIVED(KickKickRequest, ServerRequestBase, VORL_FIELD(receiverId))

struct KickKickRequestResponse : ServerResponseBase {
  // -1 until the answer says otherwise.
  int goldenKickCount = -1;
  bool canGoldenKick = false;
};
VORL_RECORD_DERIVED(KickKickRequestResponse, ServerResponseBase, VORL_FIELD(goldenKickCount), VORL_FIELD(canGoldenKick))

// Saves a player from a kick; the answer is read as raw JSON.
class KickSaveRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/kick/save", Get, None)
  uint64_t receiverId = 0;
};
VORL_RECORD_DERIVED(KickSaveRequest, ServerRequestBase, VORL_FIELD(receiverId))

// Leaves a table's queue; the answer is read as raw JSON.
class RemoveFromQueueRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/remove_from_queue", Get, None)
};
VORL_RECORD_DERIVED(RemoveFromQueueRequest, ServerRequestBase)

// The player's answer in a round; the answer is read as raw JSON.
class RoomAnswerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/answer", Get, None)
  // 2 for yes, 1 for no; a missing answer counts as no.
  int answer = 1;

  explicit RoomAnswerRequest(PlayerAnswer playerAnswer) : answer(playerAnswer == PlayerAnswer::Yes ? 2 : 1) {}
};
VORL_RECORD_DERIVED(RoomAnswerRequest, ServerRequestBase, VORL_FIELD(answer))

// The room chat history.
class RoomChatListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/chat/list", Get, None)
  int roomId = 0;
};
VORL_RECORD_DERIVED(RoomChatListRequest, ServerRequestBase, VORL_FIELD(roomId))

struct RoomChatListResponse {
  // An answer without "list" leaves it empty, never null.
  std::vector<ChatMessageData> messages;
  std::shared_ptr<TopicMessageData> topic;
};
VORL_RECORD(RoomChatListResponse, VORL_FIELD_AS(messages, "list"), VORL_FIELD(topic))

// The snapshot of the current room; answer `RoomStartState`.
class RoomGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/get", Get, None)
  bool isVoice = false;
  int roomPlayType = 0;
};
VORL_RECORD_DERIVED(RoomGetRequest, ServerRequestBase, VORL_FIELD(isVoice), VORL_FIELD(roomPlayType))

// Buys a chance increase; the answer is read as raw JSON.
class RoomIncrementChanceRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/incrementChance", Get, None)
};
VORL_RECORD_DERIVED(RoomIncrementChanceRequest, ServerRequestBase)

// Asks the server for a table; the answer is read as raw JSON.
class RoomSearchRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/search", Get, None)
  bool isVoice = false;
  int roomPlayType = 0;
};
VORL_RECORD_DERIVED(RoomSearchRequest, ServerRequestBase, VORL_FIELD(isVoice), VORL_FIELD(roomPlayType))

// A room chat line; with an image it goes as a multipart form, whose fields leave the list out.
class SendChatMessageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/chat/send", Post, Both)
  uint64_t repliedUserId = 0;
  std::string message;
  int stickerId = 0;
  std::string replyId;
  std::vector<uint64_t> receivers;
  FileVorl image;
};
VORL_RECORD_DERIVED(SendChatMessageRequest, ServerRequestBase, VORL_FIELD(repliedUserId), VORL_FIELD(message),
                    VORL_FIELD(stickerId), VORL_FIELD(replyId), VORL_FIELD(receivers),
                    VORL_FIELD_FLAGS(image, "image", Records::kBinaryData))

struct SendChatMessageResponse {
  bool result = false;
  std::string error;
};
VORL_RECORD(SendChatMessageResponse, VORL_FIELD(result), VORL_FIELD(error))

// ---- Gifts

// The answer is read as raw JSON.
class SendGiftsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/gift/send", Post, Both)
  std::vector<GiftReceiver> receivers;
  bool isFreeGiftAnswer = false;
  bool isMassGiftForGirl = false;
};
VORL_RECORD_DERIVED(SendGiftsRequest, ServerRequestBase, VORL_FIELD(receivers), VORL_FIELD(isFreeGiftAnswer),
                    VORL_FIELD(isMassGiftForGirl))

// ---- Room tutorial and presence

class TutorialGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/tutorial/get", Get, None)
};
VORL_RECORD_DERIVED(TutorialGetRequest, ServerRequestBase)

struct TutorialGetResponse {
  std::shared_ptr<TutorialData> result;
};
VORL_RECORD(TutorialGetResponse, VORL_FIELD(result))

// Reports a tutorial step; the answer is read as raw JSON.
class TutorialSendStepStatisticsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/tutorial/sendStepStatistics", Post, None)
  int stepId = 0;
};
VORL_RECORD_DERIVED(TutorialSendStepStatisticsRequest, ServerRequestBase, VORL_FIELD(stepId))

// Stores the tutorial progress; the answer is read as raw JSON.
class TutorialSetStateRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/tutorial/set_state", Post, None)
  int state = 0;
};
VORL_RECORD_DERIVED(TutorialSetStateRequest, ServerRequestBase, VORL_FIELD(state))

// Reports the player's presence in a room.
class UserOnlineCheckRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/room/onlineCheck", Get, None)
  bool isOnline = false;
  bool isForce = false;
  int roomId = 0;
};
VORL_RECORD_DERIVED(UserOnlineCheckRequest, ServerRequestBase, VORL_FIELD(isOnline), VORL_FIELD(isForce),
                    VORL_FIELD(roomId))

struct UserOnlineCheckResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(UserOnlineCheckResponse, ServerResponseBase)

// ---- Session index

// Nothing sends it at present.
class SessionIndexRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/session/index", Get, None)
  std::string socialId;
  std::string accessToken;
};
VORL_RECORD_DERIVED(SessionIndexRequest, ServerRequestBase, VORL_FIELD(socialId), VORL_FIELD(accessToken))

struct SessionIndexResponse {
  uint64_t userId = 0;
  std::string sessionId;
};
VORL_RECORD(SessionIndexResponse, VORL_FIELD(userId), VORL_FIELD_AS(sessionId, "sid"))

// ---- Nudges

// Confirms a received nudge.
class ShakeReceivedRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/shake/receive", Post, Both)
  uint64_t senderId = 0;
};
VORL_RECORD_DERIVED(ShakeReceivedRequest, ServerRequestBase, VORL_FIELD(senderId))

struct ShakeReceivedResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(ShakeReceivedResponse, ServerResponseBase)

// Sends a nudge to a player.
class ShakeSendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/shake/send", Post, Both)
  uint64_t receiverId = 0;
};
VORL_RECORD_DERIVED(ShakeSendRequest, ServerRequestBase, VORL_FIELD(receiverId))

struct ShakeSendResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(ShakeSendResponse, ServerResponseErrorBase)

}  // namespace Vorl::Network
