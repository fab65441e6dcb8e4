#pragma once
// What the voice rooms' screens use of what the composition root holds.

namespace Vorl {

class SpeakersRoomController;
class VoiceGameController;

struct VoiceRoomsCollaborators {
  SpeakersRoomController* speakersRoomController = nullptr;
  VoiceGameController* voiceGameController = nullptr;
};

}  // namespace Vorl
