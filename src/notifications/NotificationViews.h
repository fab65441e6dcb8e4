/*
 * Declares one view class per toast kind, each tied to its model through NotificationView and
 * overriding the steps it needs. OnShowCommand puts a model into the parts, BindTaps connects the
 * buttons, and SendCloseCommand is replaced where closing must do something special. The parts are
 * optional, so code using them has to accept null. Views that report or act after the show keep
 * the needed model data as fields, valid until the next show.
 */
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

// Defines viewName() from the class name, so the two cannot drift apart. It also switches the
// access to protected: members written after it are hidden from outside until another label, which
// is why the public parts stand above it.
#define VORL_NOTIFICATION_VIEW_NAME(Name) \
 protected:                               \
  std::string viewName() const override { return #Name; }

// Direct message toast, with separate buttons for an incoming message and for one being sent; a
// show leaves just one of them active.
class MessageNotificationView : public NotificationView<NotificationModelMessage> {
 public:
  static constexpr float REPLY_PADDING = 205;
  static constexpr float PRIVATE_PADDING = 140;
  // The type reported with this toast's show and click statistics; changing it would split the
  // counts.
  static constexpr const char* NOTIFICATION_TYPE = "direct_message";
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _replyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _privateButton);
  // Sender of the message last shown, null if it had none. The reply tap reads it for the
  // statistics.
  ProfilePtr _senderProfile;
  VORL_NOTIFICATION_VIEW_NAME(MessageNotificationView)
  void OnShowCommand(const NotificationModelMessage& model) override;
  void BindTaps() override;
};

// Tells the player that someone mentioned them in a dialogue, worded by the sender's gender.
class ChatNotificationView : public NotificationView<NotificationModelChat> {
 public:
  static constexpr const char* _keyInfoM = "chat_popup_info_male";
  static constexpr const char* _keyInfoF = "chat_popup_info_female";
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _chatButton);
  VORL_NOTIFICATION_VIEW_NAME(ChatNotificationView)
  void OnShowCommand(const NotificationModelChat& model) override;
  void BindTaps() override;
};

// Gift toast. Its tap sends a command of its own that carries the avatar's rectangle, instead of
// the plain tap the other views execute.
class GiftNotificationView : public NotificationView<NotificationModelGift> {
 public:
  static constexpr const char* _giftCountColor = "#ed0c4e";
  static constexpr const char* _keyTxtGiftedM = "gift_popup_txt_gifted_male";
  static constexpr const char* _keyTxtGiftedF = "gift_popup_txt_gifted_female";
  static constexpr const char* _keyTxtPieces = "gift_popup_txt_pieces";
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _gift);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _giftButton);
  // Text size of the gift count inside the line, written into the size tag.
  unsigned _giftCountSize = 21;
  VORL_NOTIFICATION_VIEW_NAME(GiftNotificationView)
  void OnShowCommand(const NotificationModelGift& model) override;
  void BindTaps() override;
};

class MentorNotificationView : public NotificationView<NotificationModelMentor> {
 public:
  // The placeholder is replaced with "male" or "female" before the lookup, so this is not a key by
  // itself.
  static constexpr const char* _keyLocTemplate = "ostrel_mentor_login_{gender}";
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoText);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _writeButton);
  VORL_NOTIFICATION_VIEW_NAME(MentorNotificationView)
  void OnShowCommand(const NotificationModelMentor& model) override;
  void BindTaps() override;
};

// One side's answer. Waiting means none has come yet, and both sides return to it on each show.
enum class VorlState { agree = 0, refuse = 1, waiting = 2 };

// A toast that needs a Yes from both players. Each side's answer is stored separately, and
// whichever comes second settles it: two agreements show the mutual text and then close it, while
// a refusal closes it once this player has agreed. This player's own refusal closes it at once.
class VorlNotificationView : public NotificationView<NotificationModelVorl> {
 public:
  // Seconds the mutual result stays readable before the toast closes itself.
  static constexpr float hideDelayTime = 1.0f;
  static constexpr const char* _keyWait = "vorl_popup_wait";
  static constexpr const char* _keyFlirt = "vorl_popup_flirt";
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _vorlButton);
  VORL_DECLARED_OPTIONAL_PART(engine::SceneObject, _timerContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _timerText);
  // HTML colours for the mutual and the waiting text. They are parsed at each use, and a string
  // that does not parse leaves the text colour unchanged.
  std::string _colorFlirt = "#27c97a";
  std::string _colorWait = "#6b6280";
  // This player's answer and, below it, the partner's. They are compared only when an answer
  // arrives, so a refusal can be stored here while the toast still looks unanswered.
  VorlState _vorlByMe = VorlState::waiting;
  VorlState _vorlByOther = VorlState::waiting;
  VORL_NOTIFICATION_VIEW_NAME(VorlNotificationView)
  void OnShowCommand(const NotificationModelVorl& model) override;
  void OnOtherCommand(const INotificationCommand<NotificationModelVorl>& command, const NotificationModelVorl& model) override;
  void BindTaps() override;
  // The toast has to stay after the tap, since it then shows the waiting text or the mutual result
  // and closes itself later.
  bool hidesOnTap() const override { return false; }

 private:
  void OnVorlButtonClicked(PlayerAnswer answer);
  void PartnerVorlAnswer(const NotificationModelVorl& model);
  void FlirtSuccess();
  void FlirtWait();
  void ShowInfo(const std::string& text, const std::string& color);
  engine::Routine CloseLater();
  // The pending delayed close. It is stopped before a new one starts and on each show, so that an
  // old one cannot close a newer toast.
  engine::RoutineHandle _closeLater;
};

// Reward toast without a button of its own; the icon follows the reward type and the text names
// the count and product.
class RewardNotificationView : public NotificationView<NotificationModelReward> {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  // Sprite references chosen by reward type. A type matching none of them leaves the icon as it
  // was.
  std::string _coin = "emoji:🪙", _kick = "emoji:🥾", _chance = "emoji:🍀", _wheel = "emoji:🎡", _heart = "emoji:❤️",
              _vorlPassPoint = "emoji:⭐";
  VORL_NOTIFICATION_VIEW_NAME(RewardNotificationView)
  void OnShowCommand(const NotificationModelReward& model) override;
};

class AddFoodNotificationView : public NotificationView<NotificationModelAddFood> {
 public:
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _spriteChanger);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_NOTIFICATION_VIEW_NAME(AddFoodNotificationView)
  void OnShowCommand(const NotificationModelAddFood& model) override;
};

// Announces a sticker by picture and name, and its button executes the tap.
class AlbumStickerNotificationView : public NotificationView<NotificationModelAlbumSticker> {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _stickerImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _albumsButton);
  VORL_NOTIFICATION_VIEW_NAME(AlbumStickerNotificationView)
  void OnShowCommand(const NotificationModelAlbumSticker& model) override;
  void BindTaps() override;
};

// The plain-line kinds: the text kind and the moderation kind.
template <class M>
class LineNotificationView : public NotificationView<M> {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);

 protected:
  // Defined in the source file, which instantiates it for the two models used below; a further
  // model needs its own instantiation there.
  void OnShowCommand(const M& model) override;
};

class TextNotificationView : public LineNotificationView<NotificationModelText> {
  VORL_NOTIFICATION_VIEW_NAME(TextNotificationView)
};
class ModerationErrorNotificationView : public LineNotificationView<NotificationModelModerationError> {
  VORL_NOTIFICATION_VIEW_NAME(ModerationErrorNotificationView)
};

// Voice room toast with two uses, told apart by the model's type: the owner's broadcast shows the
// room title, anything else shows the inviting player.
class SpeakerInviteNotificationView : public NotificationView<NotificationModelSpeakerInvite> {
 public:
  static constexpr const char* joinButtonClicked = "join_button_clicked";
  static constexpr const char* closeButtonClicked = "close_button_clicked";
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _roomIcon);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _joinButton);
  // Copy of the last shown invitation; the join and close statistics take the type, room and
  // sender from it.
  NotificationModelSpeakerInvite _model;
  VORL_NOTIFICATION_VIEW_NAME(SpeakerInviteNotificationView)
  void OnShowCommand(const NotificationModelSpeakerInvite& model) override;
  void BindTaps() override;
  // Reports the close before sending the command, so that the statistics describe the invitation
  // being closed.
  void SendCloseCommand() override;

 private:
  // Does nothing unless the stored model is a friend's invitation, so callers need not check the
  // type.
  void SendStat(const std::string& val) const;
};

class VoiceGameGlobalGiftNotificationView : public NotificationView<NotificationModelVoiceGameGlobalGift> {
 public:
  // Sent with the received, click and close statistics, which ties the three together for this
  // toast.
  static constexpr const char* valKey = "voice_game_global_gift";
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _giftImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _giftCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _giftCountOutLine);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _joinButton);
  // Copy of the last shown model, from which the click and close statistics take the room id.
  NotificationModelVoiceGameGlobalGift _model;
  VORL_NOTIFICATION_VIEW_NAME(VoiceGameGlobalGiftNotificationView)
  void OnShowCommand(const NotificationModelVoiceGameGlobalGift& model) override;
  void BindTaps() override;
  void SendCloseCommand() override;
};

// Tells the player that a task is being chosen for them, with a countdown to the end time given in
// the model.
class ToDOpenRoomNotificationView : public NotificationView<NotificationModelToDOpenRoom> {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _button);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _todIcon);
  VORL_NOTIFICATION_VIEW_NAME(ToDOpenRoomNotificationView)
  void OnShowCommand(const NotificationModelToDOpenRoom& model) override;
  void BindTaps() override;
  // Its close button only slides it out: the toast's turn runs on.
  void SendCloseCommand() override { Execute(NotificationCommandToDOpenRoomHide()); }
};

// Vote result toast whose title, description and icon come from a table row picked by type, not
// from the model's own texts.
class ToDVoteInfoNotificationView : public NotificationView<NotificationModelToDVoteInfo> {
 public:
  static constexpr const char* NOTIFICATION_TYPE = "tod_vote_info";
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _todIcon);
  // Rows searched by type on each show. BindParts fills them once, and the shows only read them.
  std::vector<ToDVoteInfoNotificationData> _notificationDatas;
  // Type of the last show, kept because the close statistics need it; None until then.
  ToDInfoTypeEnum _toDType = ToDInfoTypeEnum::None;
  VORL_NOTIFICATION_VIEW_NAME(ToDVoteInfoNotificationView)
  void BindParts() override;
  void OnShowCommand(const NotificationModelToDVoteInfo& model) override;
  void SendCloseCommand() override;
};

// New relation level toast: the sender's name with the age when known, and a text the model
// supplies ready-made.
class RelationNewLevelNotificationView : public NotificationView<NotificationModelRelationNewLevel> {
 public:
  static constexpr const char* NOTIFICATION_TYPE = "relation_new_level";
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _rewardButton);
  VORL_NOTIFICATION_VIEW_NAME(RelationNewLevelNotificationView)
  void OnShowCommand(const NotificationModelRelationNewLevel& model) override;
  void BindTaps() override;
  // Its close button only stops input; the toast leaves when its display time ends.
  void SendCloseCommand() override {}
};

#undef VORL_NOTIFICATION_VIEW_NAME

}  // namespace Vorl
