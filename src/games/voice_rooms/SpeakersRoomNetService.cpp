/*
 * Builds the speakers room's server requests. Each method fills one request record from its
 * arguments and passes it, with the caller's state and a short label, to SpeakersNetSend, which
 * returns the routine made by Network::SendLoggingFailure. The methods don't wait for an answer
 * themselves, and they share nothing but _backend, so no order of calls is kept here.
 */
#include "games/voice_rooms/SpeakersRoomNetService.h"

#include "core/utils/log/Logg.h"
#include "net/backend/LoggedRequest.h"

namespace Vorl::VoiceRooms {

namespace {
// The label becomes part of the log prefix: "room" gives "[SpeakersRoomNetService] room failed: ".
// This is a plain function that returns a routine, not a coroutine, and so are the methods below.
// Arguments taken by reference are therefore read before the method returns, and the caller's
// object need not outlive the call. Adding a co_await to one of them would end that.
template <class TRequest, class TResponse>
engine::Routine SpeakersNetSend(Network::BackendConnection* backend, Network::ResponseStatePtr<TResponse> state, TRequest request,
                                const char* what) {
  return Network::SendLoggingFailure(backend, std::move(state), std::move(request),
                                     std::string("[SpeakersRoomNetService] ") + what + " failed: ", true);
}
}  // namespace

engine::Routine SpeakersRoomNetService::LoadRoom(State<Network::SpeakersRoomGetResponse> state, int32_t roomId) {
  Network::SpeakersRoomGetRequest request;
  request.roomId = roomId;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "room");
}

// The request carries no filter or page.
engine::Routine SpeakersRoomNetService::GetRoomList(State<Network::SpeakersRoomsListResponse> state) {
  return SpeakersNetSend(_backend, std::move(state), Network::SpeakersRoomsListRequest{}, "roomsList");
}

// The fields are copied out of the parameters, so the caller can reuse or change them once this
// returns.
engine::Routine SpeakersRoomNetService::ChatSend(State<Network::SpeakersRoomChatSendResponse> state, const SendChatParameters& parameters) {
  Network::SpeakersRoomChatSendRequest request;
  request.repliedUserId = parameters.repliedUserId;
  request.message = parameters.message;
  request.stickerId = parameters.stickerId;
  request.replyId = parameters.replyId;
  request.receivers = parameters.receivers;
  // Without an image the request keeps its default for that field.
  if (parameters.image) request.image = *parameters.image;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "chatSend");
}

// The request holds the slot through a shared pointer, so it gets a copy of its own; later changes
// to the caller's slot don't reach what is sent.
engine::Routine SpeakersRoomNetService::UpdateSlot(State<Network::SpeakersRoomUpdateSlotResponse> state, const Config::VoiceSlot& slot) {
  Network::SpeakersRoomUpdateSlotRequest request;
  request.slot = std::make_shared<Config::VoiceSlot>(slot);
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "updateSlot");
}

// The user and slot ids go out as given; a caller that needs a range check makes it beforehand.
engine::Routine SpeakersRoomNetService::SetSpeaker(State<Network::SpeakersRoomSetSpeakerResponse> state, uint64_t userId, int32_t slotId) {
  Network::SpeakersRoomSetSpeakerRequest request;
  request.userId = userId;
  request.slotId = slotId;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "setSpeaker");
}

// An empty text is sent like any other.
engine::Routine SpeakersRoomNetService::SetAdminMessage(State<Network::SpeakersRoomSetAdminMessageResponse> state, std::string text) {
  Network::SpeakersRoomSetAdminMessageRequest request;
  request.text = std::move(text);
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "setAdminMessage");
}

// No search term is set, so what to look for can't be passed through this method.
engine::Routine SpeakersRoomNetService::SearchSpeakersRoom(State<Network::SpeakersRoomSearchResponse> state) {
  return SpeakersNetSend(_backend, std::move(state), Network::SpeakersRoomSearchRequest{}, "search");
}

// The request names no room, unlike LoadRoom, which sends an id.
engine::Routine SpeakersRoomNetService::ExitRoom(State<Network::SpeakersRoomExitRoomResponse> state) {
  return SpeakersNetSend(_backend, std::move(state), Network::SpeakersRoomExitRoomRequest{}, "exitRoom");
}

// Failures are logged under "kickFromRoom", which is spelled differently from the method; search
// the log for the label.
engine::Routine SpeakersRoomNetService::KickFormRoom(State<Network::SpeakersRoomKickResponse> state, uint64_t userId) {
  Network::SpeakersRoomKickRequest request;
  request.userId = userId;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "kickFromRoom");
}

// A separate request type from the plain kick, logged as "addBlackList".
engine::Routine SpeakersRoomNetService::KickFromWithBanRoom(State<Network::SpeakersRoomKickBanResponse> state, uint64_t userId) {
  Network::SpeakersRoomKickBanRequest request;
  request.userId = userId;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "addBlackList");
}

// The file is moved into the request, so a caller that passes it with std::move avoids copying the
// picture.
engine::Routine SpeakersRoomNetService::AddIcon(State<Network::SpeakersRoomAddIconResponse> state, Network::FileVorl iconData) {
  Network::SpeakersRoomAddIconRequest request;
  request.icon = std::move(iconData);
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "addIcon");
}

// All five fields are sent whether they changed or not, so the caller fills in the current values
// of those it means to keep.
engine::Routine SpeakersRoomNetService::EditRoom(State<Network::SpeakersRoomEditResponse> state, const CreateEditSpeakersRoomData& data) {
  Network::SpeakersRoomEditRequest request;
  request.roomId = data.roomId;
  request.title = data.title;
  request.description = data.description;
  request.iconUrl = data.iconUrl;
  // Copied by range, so the two lists need not be the same container type.
  request.hashTags.assign(data.hashTags.begin(), data.hashTags.end());
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "editRoom");
}

engine::Routine SpeakersRoomNetService::RoomInvite(State<Network::SpeakersRoomInviteResponse> state, uint64_t userId) {
  Network::SpeakersRoomInviteRequest request;
  request.userId = userId;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "invite");
}

// Sends the wanted state and not a toggle, so repeating a call asks for the same result.
engine::Routine SpeakersRoomNetService::SetFavorite(State<Network::SpeakersRoomSetFavoriteResponse> state, int32_t roomId, bool isFavorite) {
  Network::SpeakersRoomSetFavoriteRequest request;
  request.roomId = roomId;
  request.favorite = isFavorite;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "setFavorite");
}

// The message is named by its text and author, with no message id, so the text has to be passed as
// it stands in the chat.
engine::Routine SpeakersRoomNetService::DeleteRoomMessage(State<Network::SpeakersRoomDeleteMessageResponse> state, std::string msg,
                                                          uint64_t userId) {
  Network::SpeakersRoomDeleteMessageRequest request;
  request.text = std::move(msg);
  request.authorId = userId;
  return SpeakersNetSend(_backend, std::move(state), std::move(request), "DeleteMessage");
}

}  // namespace Vorl::VoiceRooms
