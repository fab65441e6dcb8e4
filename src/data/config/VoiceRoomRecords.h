#pragma once
// Voice-room (speakers room) records of the voice-room answers and events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/MessengerConfigRecords.h"
#include "data/player/Profile.h"
#include "net/records/ChatLineRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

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

// A participant of a voice room.
struct SpeakerPlayer {
  int32_t voicePoint = 0;
  // The participant's slot.
  int32_t voiceSlot = 0;
  std::shared_ptr<Profile> profile;

  // The participant's free newcomer gift was used.
  void DeactivateFreeGift() {
    if (profile) profile->canReceiveFreeNewbieGift = false;
  }
};
VORL_RECORD(SpeakerPlayer, VORL_FIELD(voicePoint), VORL_FIELD(voiceSlot), VORL_FIELD(profile))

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

// The full voice room of the voice-room get and edit answers.
struct SpeakersRoom : SpeakersRoomShort {
  std::vector<SpeakerPlayer> players;
  std::vector<SpeakerPlayer> top;
  std::vector<VoiceSlot> slots;
  // Recent chat lines.
  std::vector<ChatMessageData> messages;
  std::string adminMessage;
  std::shared_ptr<AgoraVoiceCommunicationInfo> voiceCommunication;
  std::shared_ptr<ChatAdminMessagesConfig> adminMessages;
};
VORL_RECORD_DERIVED(SpeakersRoom, SpeakersRoomShort, VORL_FIELD(players), VORL_FIELD(top), VORL_FIELD(slots),
                    VORL_FIELD(messages), VORL_FIELD_AS(adminMessage, "admin_message"), VORL_FIELD(voiceCommunication),
                    VORL_FIELD(adminMessages))

}  // namespace Vorl::Config
