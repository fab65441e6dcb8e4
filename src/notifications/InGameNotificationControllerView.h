#pragma once
// The toast layer: holds the fifteen kind views and the place where received album stickers
// start their fly-in. The settings builder initialises it with every processor's invoker.

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "notifications/NotificationViews.h"

namespace engine {
class RectTransform;
}

namespace Vorl {

class InGameNotificationControllerView : public engine::Component {
 public:
  // The prefab of the layer over every screen.
  static constexpr const char* kPrefab = "Widgets/hdpi/InGameNotifications";

  bool _VerboseLogging = false;
  engine::RectTransform* _stickerPlace = nullptr;
  VorlNotificationView* _vorlNotificationView = nullptr;
  MessageNotificationView* _messageNotificationView = nullptr;
  ChatNotificationView* _chatNotificationView = nullptr;
  GiftNotificationView* _giftNotificationView = nullptr;
  RewardNotificationView* _rewardNotificationView = nullptr;
  AlbumStickerNotificationView* _albumStickerNotificationView = nullptr;
  TextNotificationView* _textNotificationView = nullptr;
  MentorNotificationView* _mentorNotificationView = nullptr;
  AddFoodNotificationView* _addFoodNotificationView = nullptr;
  SpeakerInviteNotificationView* _speakerInviteNotificationView = nullptr;
  ModerationErrorNotificationView* _moderationErrorNotificationView = nullptr;
  VoiceGameGlobalGiftNotificationView* _voiceGameGlobalGiftNotificationView = nullptr;
  ToDOpenRoomNotificationView* _toDOpenRoomNotificationView = nullptr;
  ToDVoteInfoNotificationView* _toDVoteInfoNotificationView = nullptr;
  RelationNewLevelNotificationView* _relationNewLevelNotificationView = nullptr;

  bool isVerboseLoggingEnabled() const { return _VerboseLogging; }
  engine::Rect stickerPlace() const;
  engine::RectTransform* stickerPlaceRect() const { return _stickerPlace; }
  // Hands each kind view its processor's invoker.
  void Init(InGameNotificationSetting& settings);

  // Makes the layer over every screen and dialog.
  static InGameNotificationControllerView* CreateLayer();

 protected:
  void OnCreated() override;

 private:
  void BindViews();
};

}  // namespace Vorl
