#pragma once
// Voice-room (speakers room) records of the voice-room answers and events.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/RecordMacros.h"
#include "net/records/RecordMapping.h"

namespace Vorl::Config {

// A voice room's summary in lists.
struct SpeakersRoomShort {
  int32_t roomId = 0;
  uint64_t ownerId = 0;
  std::string title;
  std::string description;
  // Hashtag ids.
  std::vector<int32_t> hashTags;
  std::string iconUrl;
  int32_t userCount = 0;
  int32_t points = 0;
  bool isFavorite = false;
};
VORL_RECORD(SpeakersRoomShort, VORL_FIELD_AS(roomId, "id"), VORL_FIELD(ownerId), VORL_FIELD(title),
            VORL_FIELD(description), VORL_FIELD(hashTags), VORL_FIELD(iconUrl), VORL_FIELD(userCount),
            VORL_FIELD(points), VORL_FIELD(isFavorite))

struct VoiceSlot {
  int32_t slotId = 0;
  bool isMuted = false;
  bool isBlocked = false;
};
VORL_RECORD(VoiceSlot, VORL_FIELD(slotId), VORL_FIELD(isMuted), VORL_FIELD(isBlocked))

// Access to a room's real-time voice channel, issued by the server per room.
struct AgoraVoiceCommunicationInfo {
  std::string channelName;
  std::string token;
};
VORL_RECORD(AgoraVoiceCommunicationInfo, VORL_FIELD(channelName), VORL_FIELD(token))

}  // namespace Vorl::Config
