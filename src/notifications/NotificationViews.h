#pragma once
// The fifteen toast kinds' views. Player and server texts are shown plain; the few styled lines
// are our own templates with the values put in by the escaping formatter.

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "notifications/BaseNotificationView.h"
#include "ui/widgets/ToDVoteInfoNotificationData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class PetsSpriteChanger;
}

namespace Vorl {
namespace Widgets {
class NameWithIcons;
class PlayerAvatar;
class TimerBase;
}  // namespace Widgets

#define VORL_NOTIFICATION_VIEW_NAME(Name) \
 protected:                               \
  std::string viewName() const override { return #Name; }

class MessageNotificationView : public NotificationView<NotificationModelMessage> {
 public:
  static constexpr float REPLY_PADDING = 205;
  static constexpr float PRIVATE_PADDING = 140;
  static constexpr const char* NOTIFICATION_TYPE = "direct_message";
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _text = nullptr;
  engine::Text* _name = nullptr;
  engine::Button* _replyButton = nullptr;
  engine::Button* _privateButton = nullptr;
  ProfilePtr _senderProfile;
  VORL_NOTIFICATION_VIEW_NAME(MessageNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelMessage& model) override;
  void BindTaps() override;
};

class ChatNotificationView : public NotificationView<NotificationModelChat> {
 public:
  static constexpr const char* _keyInfoM = "chat_popup_info_male";
  static constexpr const char* _keyInfoF = "chat_popup_info_female";
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _infoText = nullptr;
  Widgets::NameWithIcons* _name = nullptr;
  engine::Button* _chatButton = nullptr;
  VORL_NOTIFICATION_VIEW_NAME(ChatNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelChat& model) override;
  void BindTaps() override;
};

class GiftNotificationView : public NotificationView<NotificationModelGift> {
 public:
  static constexpr const char* _giftCountColor = "#ed0c4e";
  static constexpr const char* _keyTxtGiftedM = "gift_popup_txt_gifted_male";
  static constexpr const char* _keyTxtGiftedF = "gift_popup_txt_gifted_female";
  static constexpr const char* _keyTxtPieces = "gift_popup_txt_pieces";
  RemoteRawImage* _gift = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _infoText = nullptr;
  Widgets::NameWithIcons* _name = nullptr;
  engine::Button* _giftButton = nullptr;
  unsigned _giftCountSize = 21;
  VORL_NOTIFICATION_VIEW_NAME(GiftNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelGift& model) override;
  void BindTaps() override;
};

class MentorNotificationView : public NotificationView<NotificationModelMentor> {
 public:
  static constexpr const char* _keyLocTemplate = "ostrel_mentor_login_{gender}";
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _infoText = nullptr;
  engine::Button* _writeButton = nullptr;
  VORL_NOTIFICATION_VIEW_NAME(MentorNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelMentor& model) override;
  void BindTaps() override;
};

enum class VorlState { agree = 0, refuse = 1, waiting = 2 };

class VorlNotificationView : public NotificationView<NotificationModelVorl> {
 public:
  static constexpr float hideDelayTime = 1.0f;
  static constexpr const char* _keyWait = "vorl_popup_wait";
  static constexpr const char* _keyFlirt = "vorl_popup_flirt";
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _infoText = nullptr;
  Widgets::NameWithIcons* _name = nullptr;
  engine::Button* _vorlButton = nullptr;
  engine::SceneObject* _timerContainer = nullptr;
  engine::Text* _timerText = nullptr;
  std::string _colorFlirt = "#27c97a";
  std::string _colorWait = "#6b6280";
  VorlState _vorlByMe = VorlState::waiting;
  VorlState _vorlByOther = VorlState::waiting;
  VORL_NOTIFICATION_VIEW_NAME(VorlNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelVorl& model) override;
  void OnOtherCommand(const INotificationCommand<NotificationModelVorl>& command, const NotificationModelVorl& model) override;
  void BindTaps() override;
  bool hidesOnTap() const override { return false; }

 private:
  void OnVorlButtonClicked(PlayerAnswer answer);
  void PartnerVorlAnswer(const NotificationModelVorl& model);
  void FlirtSuccess();
  void FlirtWait();
  void ShowInfo(const std::string& text, const std::string& color);
  engine::Routine CloseLater();
  engine::RoutineHandle _closeLater;
};

class RewardNotificationView : public NotificationView<NotificationModelReward> {
 public:
  engine::Image* _icon = nullptr;
  engine::Text* _text = nullptr;
  std::string _coin = "emoji:🪙", _kick = "emoji:🥾", _chance = "emoji:🍀", _wheel = "emoji:🎡", _heart = "emoji:❤️",
              _vorlPassPoint = "emoji:⭐";
  VORL_NOTIFICATION_VIEW_NAME(RewardNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelReward& model) override;
};

class AddFoodNotificationView : public NotificationView<NotificationModelAddFood> {
 public:
  PetsSpriteChanger* _spriteChanger = nullptr;
  engine::Text* _text = nullptr;
  VORL_NOTIFICATION_VIEW_NAME(AddFoodNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelAddFood& model) override;
};

class AlbumStickerNotificationView : public NotificationView<NotificationModelAlbumSticker> {
 public:
  RemoteRawImage* _stickerImage = nullptr;
  engine::Text* _description = nullptr;
  engine::Button* _albumsButton = nullptr;
  VORL_NOTIFICATION_VIEW_NAME(AlbumStickerNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelAlbumSticker& model) override;
  void BindTaps() override;
};

// The plain-line kinds: the text kind and the moderation kind.
template <class M>
class LineNotificationView : public NotificationView<M> {
 public:
  engine::Text* _text = nullptr;

 protected:
  void BindParts() override;
  void OnShowCommand(const M& model) override;
};

class TextNotificationView : public LineNotificationView<NotificationModelText> {
  VORL_NOTIFICATION_VIEW_NAME(TextNotificationView)
};
class ModerationErrorNotificationView : public LineNotificationView<NotificationModelModerationError> {
  VORL_NOTIFICATION_VIEW_NAME(ModerationErrorNotificationView)
};

class SpeakerInviteNotificationView : public NotificationView<NotificationModelSpeakerInvite> {
 public:
  static constexpr const char* joinButtonClicked = "join_button_clicked";
  static constexpr const char* closeButtonClicked = "close_button_clicked";
  RemoteRawImage* _roomIcon = nullptr;
  Widgets::NameWithIcons* _name = nullptr;
  engine::Text* _description = nullptr;
  engine::Button* _joinButton = nullptr;
  NotificationModelSpeakerInvite _model;
  VORL_NOTIFICATION_VIEW_NAME(SpeakerInviteNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelSpeakerInvite& model) override;
  void BindTaps() override;
  void SendCloseCommand() override;

 private:
  void SendStat(const std::string& val) const;
};

class VoiceGameGlobalGiftNotificationView : public NotificationView<NotificationModelVoiceGameGlobalGift> {
 public:
  static constexpr const char* valKey = "voice_game_global_gift";
  RemoteRawImage* _giftImage = nullptr;
  engine::Text* _nameText = nullptr;
  engine::Text* _giftCount = nullptr;
  engine::Text* _giftCountOutLine = nullptr;
  engine::Button* _joinButton = nullptr;
  NotificationModelVoiceGameGlobalGift _model;
  VORL_NOTIFICATION_VIEW_NAME(VoiceGameGlobalGiftNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelVoiceGameGlobalGift& model) override;
  void BindTaps() override;
  void SendCloseCommand() override;
};

class ToDOpenRoomNotificationView : public NotificationView<NotificationModelToDOpenRoom> {
 public:
  Widgets::PlayerAvatar* _avatar = nullptr;
  Widgets::NameWithIcons* _name = nullptr;
  engine::Text* _description = nullptr;
  engine::Button* _button = nullptr;
  Widgets::TimerBase* _timer = nullptr;
  engine::Image* _todIcon = nullptr;
  VORL_NOTIFICATION_VIEW_NAME(ToDOpenRoomNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelToDOpenRoom& model) override;
  void BindTaps() override;
  // Its close button only slides it out: the toast's turn runs on.
  void SendCloseCommand() override { Execute(NotificationCommandToDOpenRoomHide()); }
};

class ToDVoteInfoNotificationView : public NotificationView<NotificationModelToDVoteInfo> {
 public:
  static constexpr const char* NOTIFICATION_TYPE = "tod_vote_info";
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::Image* _todIcon = nullptr;
  std::vector<ToDVoteInfoNotificationData> _notificationDatas;
  ToDInfoTypeEnum _toDType = ToDInfoTypeEnum::None;
  VORL_NOTIFICATION_VIEW_NAME(ToDVoteInfoNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelToDVoteInfo& model) override;
  void SendCloseCommand() override;
};

class RelationNewLevelNotificationView : public NotificationView<NotificationModelRelationNewLevel> {
 public:
  static constexpr const char* NOTIFICATION_TYPE = "relation_new_level";
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _text = nullptr;
  engine::Text* _name = nullptr;
  engine::Button* _rewardButton = nullptr;
  VORL_NOTIFICATION_VIEW_NAME(RelationNewLevelNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelRelationNewLevel& model) override;
  void BindTaps() override;
  // Its close button only stops input; the toast leaves when its display time ends.
  void SendCloseCommand() override {}
};

#undef VORL_NOTIFICATION_VIEW_NAME

}  // namespace Vorl
