#pragma once
// Requests and answers of the voice rooms that travel beside the push events. Every request
// keeps its request name and HTTP method out of its JSON body.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/records/VoiceRoomRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// A chat line (text, sticker, reply or image) for the current speakers room. With an image it
// goes as a multipart form with the image as its file part.
class SpeakersRoomChatSendRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/chatSend", Post, Both)
  uint64_t repliedUserId = 0;
  std::string message;
  int32_t stickerId = 0;
  std::string replyId;
  std::vector<uint64_t> receivers;
  FileVorl image;
};
VORL_RECORD_DERIVED(SpeakersRoomChatSendRequest, ServerRequestBase, VORL_FIELD(repliedUserId), VORL_FIELD(message),
                    VORL_FIELD(stickerId), VORL_FIELD(replyId), VORL_FIELD(receivers),
                    VORL_FIELD_FLAGS(image, "image", Records::kBinaryData))

struct SpeakersRoomChatSendResponse : ServerResponseErrorBase {};
VORL_RECORD_DERIVED(SpeakersRoomChatSendResponse, ServerResponseErrorBase)

// Deletes the chat line with this text and author.
class SpeakersRoomDeleteMessageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/DeleteMessage", Post, Both)
  std::string text;
  uint64_t authorId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomDeleteMessageRequest, ServerRequestBase, VORL_FIELD(text), VORL_FIELD(authorId))

struct SpeakersRoomDeleteMessageResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpeakersRoomDeleteMessageResponse, ServerResponseBase)

// Asks the server for a speakers room.
class SpeakersRoomSearchRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/search", Post, Both)
};
VORL_RECORD_DERIVED(SpeakersRoomSearchRequest, ServerRequestBase)

struct SpeakersRoomSearchResponse : ServerResponseBase {
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomSearchResponse, ServerResponseBase, VORL_FIELD(roomId))

// The room lists: the first page sends `offset` 0, each next page the `offset` of the previous answer.
class VoiceGameGetFollowingRoomsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetFollowing", Post, Both)
  int32_t offset = 0;
};
VORL_RECORD_DERIVED(VoiceGameGetFollowingRoomsRequest, ServerRequestBase, VORL_FIELD(offset))

class VoiceGameGetHotRoomsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetHotRooms", Post, Both)
  int32_t offset = 0;
  // The hashtag ids to filter by.
  std::vector<int32_t> hashTags;
};
VORL_RECORD_DERIVED(VoiceGameGetHotRoomsRequest, ServerRequestBase, VORL_FIELD(offset), VORL_FIELD(hashTags))

class VoiceGameGetPopularRoomsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetPopular", Post, Both)
  int32_t offset = 0;
};
VORL_RECORD_DERIVED(VoiceGameGetPopularRoomsRequest, ServerRequestBase, VORL_FIELD(offset))

class VoiceGameGetRecentRoomsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetRecent", Post, Both)
  int32_t offset = 0;
};
VORL_RECORD_DERIVED(VoiceGameGetRecentRoomsRequest, ServerRequestBase, VORL_FIELD(offset))

class VoiceGameGetRecommendedRoomsRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetRecommended", Post, Both)
  int32_t offset = 0;
};
VORL_RECORD_DERIVED(VoiceGameGetRecommendedRoomsRequest, ServerRequestBase, VORL_FIELD(offset))

class VoiceGameGetTopRoomRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/VoiceGame/GetTopRoom", Post, Both)
};
VORL_RECORD_DERIVED(VoiceGameGetTopRoomRequest, ServerRequestBase)

// One page of a room list; `offset` is where the next page starts.
struct VoiceGameGetOffsetRoomsResponse {
  int32_t offset = 0;
  std::vector<Config::SpeakersRoomShort> rooms;
};
VORL_RECORD(VoiceGameGetOffsetRoomsResponse, VORL_FIELD(offset), VORL_FIELD(rooms))

struct VoiceGameGetTopRoomResponse : ServerResponseBase {
  int32_t roomId = 0;
};
VORL_RECORD_DERIVED(VoiceGameGetTopRoomResponse, ServerResponseBase, VORL_FIELD(roomId))

// What the voice-game feature hands to its network service for a hot-rooms page.
struct VoiceGameGetHotRoomsParameters {
  VoiceGameGetHotRoomsParameters(int32_t offset, std::vector<int32_t> hashTags)
      : offset(offset), hashTags(std::move(hashTags)) {}
  int32_t offset = 0;
  std::vector<int32_t> hashTags;
};

}  // namespace Vorl::Network
