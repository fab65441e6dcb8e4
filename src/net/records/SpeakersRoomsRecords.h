/*
 * Pairs each speakers room call with its answer. A request class binds its path through
 * VORL_REQUEST and lists its own members in the record macro after the class, while the members of
 * ServerRequestBase come in through the derived form. Answers take one of two shapes: those built
 * on ServerResponseBase add nothing of their own, and the plain structs hold their result in their
 * own members. A new member has to be added both to the type and to its macro list, or the mapping
 * does not know it.
 */
#pragma once
// Requests and answers of the speakers rooms: the voice-room lobby and the room with its speaker
// slots.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/VoiceRoomRecords.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

// Uploads a room icon. The icon travels only as the file part "icon" of a multipart form, never
// in a JSON body.
class SpeakersRoomAddIconRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/addIcon", Post, Both)
  FileVorl icon;
};
// The flags form takes the key as text and marks the member as binary, which sets it apart from
// the plain VORL_FIELD members of the other requests.
VORL_RECORD_DERIVED(SpeakersRoomAddIconRequest, ServerRequestBase,
                    VORL_FIELD_FLAGS(icon, "icon", Records::kBinaryData | Records::kReadOnly))

struct SpeakersRoomAddIconResponse {
  // This answer has no success flag, so the caller has only these two strings to judge the upload
  // by.
  std::string errorCode;
  std::string url;
};
VORL_RECORD(SpeakersRoomAddIconResponse, VORL_FIELD(errorCode), VORL_FIELD(url))

class SpeakersRoomEditRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/editRoom", Post, Both)
  int roomId = 0;
  std::string title;
  std::string description;
  // An edit carries the icon as address text; the image file itself travels in
  // SpeakersRoomAddIconRequest.
  std::string iconUrl;
  // Hashtag ids.
  std::vector<int> hashTags;
};
VORL_RECORD_DERIVED(SpeakersRoomEditRequest, ServerRequestBase, VORL_FIELD(roomId), VORL_FIELD(title),
                    VORL_FIELD(description), VORL_FIELD(iconUrl), VORL_FIELD(hashTags))

// The answers below that carry their own `success` derive from no response base: a false flag is
// decoded like any other answer and left to the caller.
struct SpeakersRoomEditResponse {
  // Starts as false, so an answer without this key reads as a failure.
  bool success = false;
  std::string error;
  // Null until an answer supplies a room, so test the pointer as well as the flag before using it.
  std::shared_ptr<Config::SpeakersRoom> room;
};
VORL_RECORD(SpeakersRoomEditResponse, VORL_FIELD(success), VORL_FIELD(error), VORL_FIELD(room))

class SpeakersRoomExitRoomRequest : public ServerRequestBase {
 public:
  // Takes no room id, unlike the get, edit and favorite requests: the request itself does not say
  // which room is left.
  VORL_REQUEST("api/speakersRoom/exitRoom", Post, Both)
};
VORL_RECORD_DERIVED(SpeakersRoomExitRoomRequest, ServerRequestBase)

struct SpeakersRoomExitRoomResponse {
  bool success = false;
};
VORL_RECORD(SpeakersRoomExitRoomResponse, VORL_FIELD(success))

class SpeakersRoomGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/room", Post, Both)
  int roomId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomGetRequest, ServerRequestBase, VORL_FIELD(roomId))

struct SpeakersRoomGetResponse {
  bool success = false;
  std::shared_ptr<Config::SpeakersRoom> room;
};
VORL_RECORD(SpeakersRoomGetResponse, VORL_FIELD(success), VORL_FIELD(room))

class SpeakersRoomInviteRequest : public ServerRequestBase {
 public:
  // User ids are 64 bits wide while room ids are int. Copying a user id into 32 bits would change
  // it: 4294967301 would become 5, another player's id.
  VORL_REQUEST("api/speakersRoom/invite", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomInviteRequest, ServerRequestBase, VORL_FIELD(userId))

struct SpeakersRoomInviteResponse : ServerResponseBase {};
// The field list is empty, but the base must still be named so that the members of
// ServerResponseBase are mapped.
VORL_RECORD_DERIVED(SpeakersRoomInviteResponse, ServerResponseBase)

class SpeakersRoomKickRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/kickFromRoom", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomKickRequest, ServerRequestBase, VORL_FIELD(userId))

struct SpeakersRoomKickResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpeakersRoomKickResponse, ServerResponseBase)

// Kicks a player and puts the player on the room's black list.
class SpeakersRoomKickBanRequest : public ServerRequestBase {
 public:
  // Has the same single member as the plain kick, so only the path tells the two actions apart.
  VORL_REQUEST("api/speakersRoom/addBlackList", Post, Both)
  uint64_t userId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomKickBanRequest, ServerRequestBase, VORL_FIELD(userId))

struct SpeakersRoomKickBanResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpeakersRoomKickBanResponse, ServerResponseBase)

class SpeakersRoomSetAdminMessageRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/setAdminMessage", Post, Both)
  std::string text;
};
VORL_RECORD_DERIVED(SpeakersRoomSetAdminMessageRequest, ServerRequestBase, VORL_FIELD(text))

struct SpeakersRoomSetAdminMessageResponse {
  bool success = false;
};
VORL_RECORD(SpeakersRoomSetAdminMessageResponse, VORL_FIELD(success))

class SpeakersRoomSetFavoriteRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/setFavorite", Post, Both)
  int roomId = 0;
  // Carries the wanted state and not a toggle. It starts as false, so a caller that marks a
  // favorite must set it.
  bool favorite = false;
};
VORL_RECORD_DERIVED(SpeakersRoomSetFavoriteRequest, ServerRequestBase, VORL_FIELD(roomId), VORL_FIELD(favorite))

struct SpeakersRoomSetFavoriteResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpeakersRoomSetFavoriteResponse, ServerResponseBase)

// Gives a player a speaker slot.
class SpeakersRoomSetSpeakerRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/setSpeaker", Post, Both)
  uint64_t userId = 0;
  // Slot 0 is also the default, so a forgotten assignment looks the same as a request for slot 0.
  int slotId = 0;
};
VORL_RECORD_DERIVED(SpeakersRoomSetSpeakerRequest, ServerRequestBase, VORL_FIELD(userId), VORL_FIELD(slotId))

struct SpeakersRoomSetSpeakerResponse {
  bool success = false;
};
VORL_RECORD(SpeakersRoomSetSpeakerResponse, VORL_FIELD(success))

class SpeakersRoomsListRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/speakersRoom/roomsList", Post, Both)
};
VORL_RECORD_DERIVED(SpeakersRoomsListRequest, ServerRequestBase)

struct SpeakersRoomsListResponse {
  // Stays empty both for an empty list and for an answer without the key; no flag here tells the
  // two apart.
  std::vector<Config::SpeakersRoomShort> rooms;
};
VORL_RECORD(SpeakersRoomsListResponse, VORL_FIELD(rooms))

class SpeakersRoomUpdateSlotRequest : public ServerRequestBase {
 public:
  // Sends a whole slot object, not single changes. The pointer starts as null, so the caller must
  // fill it before sending.
  VORL_REQUEST("api/speakersRoom/updateSlot", Post, Both)
  std::shared_ptr<Config::VoiceSlot> slot;
};
VORL_RECORD_DERIVED(SpeakersRoomUpdateSlotRequest, ServerRequestBase, VORL_FIELD(slot))

struct SpeakersRoomUpdateSlotResponse : ServerResponseBase {};
VORL_RECORD_DERIVED(SpeakersRoomUpdateSlotResponse, ServerResponseBase)

}  // namespace Vorl::Network
