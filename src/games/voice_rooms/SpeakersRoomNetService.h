#pragma once
// The speakers room requests, one routine each: the routine sends on the caller's state and ends
// once the answer is handled; a failure is logged with the service's name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "games/voice_rooms/CreateEditSpeakersRoomData.h"
#include "net/backend/BackendConnection.h"
#include "net/records/SendChatParameters.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "net/records/VoiceRoomRequestsRecords.h"

namespace Vorl::VoiceRooms {

class SpeakersRoomNetService {
 public:
  explicit SpeakersRoomNetService(Network::BackendConnection* backend) : _backend(backend) {}

  template <class T>
  using State = Network::ResponseStatePtr<T>;

  engine::Routine LoadRoom(State<Network::SpeakersRoomGetResponse> state, int32_t roomId);
  engine::Routine GetRoomList(State<Network::SpeakersRoomsListResponse> state);
  // With an image the line goes as a multipart form whose file part is "image".
  engine::Routine ChatSend(State<Network::SpeakersRoomChatSendResponse> state, const SendChatParameters& parameters);
  engine::Routine UpdateSlot(State<Network::SpeakersRoomUpdateSlotResponse> state, const Config::VoiceSlot& slot);
  // Slot 0 takes the user off the slots.
  engine::Routine SetSpeaker(State<Network::SpeakersRoomSetSpeakerResponse> state, uint64_t userId, int32_t slotId);
  engine::Routine SetAdminMessage(State<Network::SpeakersRoomSetAdminMessageResponse> state, std::string text);
  engine::Routine SearchSpeakersRoom(State<Network::SpeakersRoomSearchResponse> state);
  engine::Routine ExitRoom(State<Network::SpeakersRoomExitRoomResponse> state);
  engine::Routine KickFormRoom(State<Network::SpeakersRoomKickResponse> state, uint64_t userId);
  engine::Routine KickFromWithBanRoom(State<Network::SpeakersRoomKickBanResponse> state, uint64_t userId);
  engine::Routine RoomInvite(State<Network::SpeakersRoomInviteResponse> state, uint64_t userId);
  engine::Routine SetFavorite(State<Network::SpeakersRoomSetFavoriteResponse> state, int32_t roomId, bool isFavorite);
  // The icon goes as the multipart form's file part "icon".
  engine::Routine AddIcon(State<Network::SpeakersRoomAddIconResponse> state, Network::FileVorl iconData);
  engine::Routine EditRoom(State<Network::SpeakersRoomEditResponse> state, const CreateEditSpeakersRoomData& data);
  engine::Routine DeleteRoomMessage(State<Network::SpeakersRoomDeleteMessageResponse> state, std::string msg, uint64_t userId);

  Network::BackendConnection* backend() const { return _backend; }

 private:
  Network::BackendConnection* _backend;
};

}  // namespace Vorl::VoiceRooms
