#pragma once
// Voice rooms: the speakers-room module, the room records of the voice-room answers and events,
// voice communication, the voice game with its tasks, lobby slides and recorded voice messages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/MessengerConfigRecords.h"
#include "net/records/TaskRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/Profile.h"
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

  void SetUserCount(int32_t value) { userCount = value; }
  void SetPoint(int32_t value) { points = value; }
  void SetFavorite(bool value) { isFavorite = value; }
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

  void SetLock(bool value) { isBlocked = value; }
  void SetMute(bool value) { isMuted = value; }
};
VORL_RECORD(VoiceSlot, VORL_FIELD(slotId), VORL_FIELD(isMuted), VORL_FIELD(isBlocked))

// Access to a room's real-time voice channel, issued by the server per room.
struct VoiceCommunicationInfo {
  std::string channelName;
  std::string token;
};
VORL_RECORD(VoiceCommunicationInfo, VORL_FIELD(channelName), VORL_FIELD(token))

// The full voice room of the voice-room get and edit answers.
struct SpeakersRoom : SpeakersRoomShort {
  std::vector<SpeakerPlayer> players;
  std::vector<SpeakerPlayer> top;
  std::vector<VoiceSlot> slots;
  // Recent chat lines.
  std::vector<ChatMessageData> messages;
  std::string adminMessage;
  std::shared_ptr<VoiceCommunicationInfo> voiceCommunication;
  std::shared_ptr<ChatAdminMessagesConfig> adminMessages;

  void SetAdminMessage(const std::string& text) { adminMessage = text; }
};
VORL_RECORD_DERIVED(SpeakersRoom, SpeakersRoomShort, VORL_FIELD(players), VORL_FIELD(top), VORL_FIELD(slots),
                    VORL_FIELD(messages), VORL_FIELD_AS(adminMessage, "admin_message"), VORL_FIELD(voiceCommunication),
                    VORL_FIELD(adminMessages))

enum class VoiceCommunicationInterfaceType { None = 0, Elders = 1, Novices = 2, Improve = 3 };
VORL_ENUM_NAMES(VoiceCommunicationInterfaceType, None, Elders, Novices, Improve)

enum class VoiceGameSlideType { EventContest = 0, HallOfFame = 1, Sale = 2, ValueOffer = 3 };
VORL_ENUM_NAMES(VoiceGameSlideType, EventContest, HallOfFame, Sale, ValueOffer)

struct HashTag {
  int32_t id = 0;
  std::string title;
  // Colour codes.
  std::string colorActive;
  std::string colorInactive;
};
VORL_RECORD(HashTag, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(colorActive), VORL_FIELD(colorInactive))

// Module "speakers_room".
struct SpeakersRoomConfig {
  std::vector<HashTag> hashTags;
  int32_t roomCreateCost = 0;
  uint64_t giftMessageDelay = 0;
  int32_t adminMessageDelay = 0;
  uint64_t chatMessageDelay = 0;
  int32_t giftDelay = 0;
  // The player's own room.
  int32_t personalRoomId = 0;
  // Gift ids.
  std::vector<uint32_t> shopGifts;

  void SetPersonalRoomId(int32_t roomId) { personalRoomId = roomId; }
};
VORL_RECORD(SpeakersRoomConfig, VORL_FIELD(hashTags), VORL_FIELD(roomCreateCost), VORL_FIELD(giftMessageDelay),
            VORL_FIELD(adminMessageDelay), VORL_FIELD(chatMessageDelay), VORL_FIELD(giftDelay), VORL_FIELD(personalRoomId),
            VORL_FIELD(shopGifts))

// Module "voice_communication".
struct VoiceCommunicationConfig {
  bool isVoiceInterfaceEnable = false;
  VoiceCommunicationInterfaceType voiceInterfaceType = VoiceCommunicationInterfaceType::None;

  // Improve always; Novices only while the interface is enabled.
  bool isVoiceForNoviceEnabled() const {
    return voiceInterfaceType == VoiceCommunicationInterfaceType::Improve ||
           (voiceInterfaceType == VoiceCommunicationInterfaceType::Novices && isVoiceInterfaceEnable);
  }
};
VORL_RECORD(VoiceCommunicationConfig, VORL_FIELD(isVoiceInterfaceEnable), VORL_FIELD(voiceInterfaceType))

// A voice task: its own record, not the shared task base.
struct VoiceGameDailyTaskData {
  uint32_t taskId = 0;
  bool rewardCollected = false;
  int32_t totalStages = 0;
  int32_t completedStages = 0;
  std::string description;
  std::string targetUi;
  std::shared_ptr<PrizesBasic> prize;
  std::string title;
  bool enabled = false;
  // Kept by the task model.
  DailyTaskStatus dailyTaskStatus = DailyTaskStatus::rewardCollected;
  std::shared_ptr<DailyTaskOptions> options;
  DailyTaskType type = DailyTaskType::VoiceGame;
};
VORL_RECORD(VoiceGameDailyTaskData, VORL_FIELD_AS(taskId, "id"), VORL_FIELD_AS(rewardCollected, "reward_collected"),
            VORL_FIELD_AS(totalStages, "total_stages"), VORL_FIELD_AS(completedStages, "completed_stages"),
            VORL_FIELD(description), VORL_FIELD_AS(targetUi, "target_ui"), VORL_FIELD(prize), VORL_FIELD(title),
            VORL_FIELD(enabled))

// Module "voice_game".
struct VoiceGameConfig {
  std::shared_ptr<SpeakersRoomShort> myRoomInfo;
  std::optional<std::vector<std::shared_ptr<VoiceGameDailyTaskData>>> tasks;
  uint64_t finishTime = 0;

  void SetMyRoomInfo(std::shared_ptr<SpeakersRoomShort> roomInfo) { myRoomInfo = std::move(roomInfo); }
  std::optional<std::vector<std::shared_ptr<IDailyTaskData>>> tasksData() const { return TasksDataOf(tasks); }
};
VORL_RECORD(VoiceGameConfig, VORL_FIELD(myRoomInfo), VORL_FIELD_AS(tasks, "tasks_data"),
            VORL_FIELD_AS(finishTime, "tasks_end_time"))

struct VoiceGameSlideInfo {
  // Read as a VoiceGameSlideType.
  int32_t id = 0;
  std::string title;
  std::string salePercent;
  std::shared_ptr<ColorGradient> gradient;
};
VORL_RECORD(VoiceGameSlideInfo, VORL_FIELD(id), VORL_FIELD(title), VORL_FIELD(salePercent), VORL_FIELD(gradient))

// Module "voice_game_sliders".
struct VoiceGameSliderConfig {
  std::vector<VoiceGameSlideInfo> sliders;
  std::string template_;

  // "{resolution}" by the nearest density, then "{id}" by the slide type's name ("Sale" for 2);
  // a number without a name stays digits.
  std::string GetSlideImageUrl(int32_t type) const;
};
VORL_RECORD(VoiceGameSliderConfig, VORL_FIELD(sliders), VORL_FIELD_AS(template_, "template"))

// Module "voice_record".
struct VoiceRecordConfig {
  bool isEnabled = false;
  // Seconds.
  int32_t maxDuration = 0;
  uint64_t recordLifeTime = 0;
};
VORL_RECORD(VoiceRecordConfig, VORL_FIELD(isEnabled), VORL_FIELD(maxDuration), VORL_FIELD(recordLifeTime))

}  // namespace Vorl::Config
