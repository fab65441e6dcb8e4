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

class InGameNotificationControllerView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The prefab of the layer over every screen.
  static constexpr const char* kPrefab = "Widgets/hdpi/InGameNotifications";

  bool _VerboseLogging = false;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _stickerPlace);
  VORL_OPTIONAL_PART(VorlNotificationView, _vorlNotificationView);
  VORL_OPTIONAL_PART(MessageNotificationView, _messageNotificationView);
  VORL_OPTIONAL_PART(ChatNotificationView, _chatNotificationView);
  VORL_OPTIONAL_PART(GiftNotificationView, _giftNotificationView);
  VORL_OPTIONAL_PART(RewardNotificationView, _rewardNotificationView);
  VORL_OPTIONAL_PART(AlbumStickerNotificationView, _albumStickerNotificationView);
  VORL_OPTIONAL_PART(TextNotificationView, _textNotificationView);
  VORL_OPTIONAL_PART(MentorNotificationView, _mentorNotificationView);
  VORL_OPTIONAL_PART(AddFoodNotificationView, _addFoodNotificationView);
  VORL_OPTIONAL_PART(SpeakerInviteNotificationView, _speakerInviteNotificationView);
  VORL_OPTIONAL_PART(ModerationErrorNotificationView, _moderationErrorNotificationView);
  VORL_OPTIONAL_PART(VoiceGameGlobalGiftNotificationView, _voiceGameGlobalGiftNotificationView);
  VORL_OPTIONAL_PART(ToDOpenRoomNotificationView, _toDOpenRoomNotificationView);
  VORL_OPTIONAL_PART(ToDVoteInfoNotificationView, _toDVoteInfoNotificationView);
  VORL_OPTIONAL_PART(RelationNewLevelNotificationView, _relationNewLevelNotificationView);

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
