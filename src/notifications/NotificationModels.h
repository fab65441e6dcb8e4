#pragma once
// The toasts' models: one plain record per kind. A processor keeps the queued models of its kind
// and one displayed model, into which a show command copies the model taken from the queue.

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/TruthOrDareActivityRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/ProductType.h"
#include "net/records/Profile.h"
#include "engine/ui/Geometry.h"
#include "net/records/RoomStateRecords.h"

namespace Vorl {

using Config::SpeakersRoomShort;
using Config::ToDInfoTypeEnum;
using Config::ToDViewResourceType;

enum class NotificationType { none = 0, mentor = 1, moderationError = 2, voiceGameGlobalGift = 3, todOpenRoom = 4, todVoteInfo = 5, relationNewLevel = 6 };
enum class SpeakersRoomType { inviteFriend = 0, ownerEnter = 1 };

// The kind of the toast on display; also the display priority (Vorl first) less one.
enum class CurrentProcessorType {
  None = 0, AlbumSticker = 1, Chat = 2, Gift = 3, Vorl = 4, Message = 5, Reward = 6, Food = 7, Text = 8,
  SpeakerInvite = 9, Mentor = 10, ModerationError = 11, VoiceGameGlobalGift = 12, ToDOpenRoom = 13, ToDVoteInfo = 14,
  RelationNewLevel = 15
};
const char* CurrentProcessorTypeName(CurrentProcessorType type);

struct INotificationModelBase {
  float beforeShowingDelay = 0;
  // Seconds the toast stays up instead of the default display time, when not 0.
  float showingDelay = 0;
};

using ProfilePtr = std::shared_ptr<Profile>;

struct NotificationModelMessage : INotificationModelBase {
  ProfilePtr sender;
  std::string message;
  // Above 0: a sticker message.
  int32_t stickerId = 0;
  bool isPlayerInBlackList = false;
  bool isSending = false;
  bool isWard = false;
};

struct NotificationModelVorl : INotificationModelBase {
  ProfilePtr sender;
  bool isPlayerInBlackList = false;
  PlayerAnswer partnerVorlAnswer = PlayerAnswer::Yes;
  float timer = 0;
};

struct NotificationModelGift : INotificationModelBase {
  ProfilePtr sender;
  uint32_t giftId = 0;
  uint32_t giftCount = 0;
  bool isPlayerInBlackList = false;
  // Where the tapped avatar is on the screen.
  engine::Rect giftReceiver;
};

struct NotificationModelChat : INotificationModelBase {
  ProfilePtr sender;
};

struct NotificationModelReward : INotificationModelBase {
  ProductType rewardType = ProductType::Unknown;
  uint32_t count = 0;
};

struct NotificationModelAlbumSticker : INotificationModelBase {
  std::string stickerIconUrl;
  std::string stickerName;
};

struct NotificationModelText : INotificationModelBase {
  std::string message;
};

struct NotificationModelMentor : INotificationModelBase {
  ProfilePtr mentor;
};

struct NotificationModelAddFood : INotificationModelBase {
  uint32_t foodCount = 0;
};

struct NotificationModelSpeakerInvite : INotificationModelBase {
  // None for a toast that tells the owner went on air.
  ProfilePtr inviteSender;
  std::shared_ptr<SpeakersRoomShort> room;
  SpeakersRoomType type = SpeakersRoomType::inviteFriend;
};

struct NotificationModelModerationError : INotificationModelBase {
  std::string message;
};

struct NotificationModelVoiceGameGlobalGift : INotificationModelBase {
  std::string userName;
  uint32_t giftId = 0;
  uint32_t giftCount = 0;
  int32_t roomId = 0;
};

struct NotificationModelToDOpenRoom : INotificationModelBase {
  ProfilePtr sender;
  // Unix seconds; 0 when not given.
  int64_t time = 0;
  bool isPlayerInBlackList = false;
  ToDViewResourceType todViewType = ToDViewResourceType::FAIL;
};

struct NotificationModelToDVoteInfo : INotificationModelBase {
  ToDInfoTypeEnum toDType = ToDInfoTypeEnum::None;
};

struct NotificationModelRelationNewLevel : INotificationModelBase {
  ProfilePtr sender;
  std::string text;
};

// What a show command copies into the displayed model: every field but those that belong to the
// toast on display (the gift's tapped avatar, the vorl's count-down).
template <class M>
void CopyShownFields(M& shown, const M& queued) {
  shown = queued;
}
template <>
inline void CopyShownFields(NotificationModelGift& shown, const NotificationModelGift& queued) {
  const engine::Rect receiver = shown.giftReceiver;
  shown = queued;
  shown.giftReceiver = receiver;
}
template <>
inline void CopyShownFields(NotificationModelVorl& shown, const NotificationModelVorl& queued) {
  const float timer = shown.timer;
  shown = queued;
  shown.timer = timer;
}

}  // namespace Vorl
