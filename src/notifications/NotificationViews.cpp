#include "notifications/NotificationViews.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GiftCatalogueRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"

namespace Vorl {

namespace {
using Widgets::BindPart;

std::string Loc(const std::string& key, const std::string& fallback) { return LocalizationData::instance().GetString(key, fallback); }

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
  return text;
}

// The statistics place: the current screen's name, empty when there is none.
std::string Place() {
  const std::string plc = UI::UIManager::currentPlc();
  return plc == "NO_SCREEN" ? std::string() : plc;
}

std::string UserIdText(const ProfilePtr& profile) { return std::to_string(profile ? profile->userId : 0); }

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void LoadAvatar(Widgets::PlayerAvatar* avatar, const ProfilePtr& profile, bool isInBlackList) {
  if (!avatar) return;
  if (isInBlackList || !profile) avatar->Reset();
  else avatar->LoadAvatar(profile->photo, false);
}

void SetName(Widgets::NameWithIcons* name, const ProfilePtr& profile, bool vipBadge) {
  if (!name) return;
  NameWithIconsData data = profile ? profile->readOnly()->GetNameWithIconsData(IconSize::Small) : NameWithIconsData();
  name->SetNameWithIcons(&data, vipBadge);
}

template <class T>
void Bind(T*& field, engine::SceneObject* root, const char* name) {
  BindPart(field, root, name);
}

void OnTap(engine::Button* button, std::function<void()> tap) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(tap));
}

template <class V>
std::function<void()> Guard(V* view, void (*act)(V&)) {
  return [self = view->template weak<V>(), act] {
    if (auto* v = self.get()) act(*v);
  };
}
}  // namespace

// ---- Message

void MessageNotificationView::BindParts() {
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_text, sceneObject(), "_text");
  Bind(_name, sceneObject(), "_name");
  Bind(_replyButton, sceneObject(), "_replyButton");
  Bind(_privateButton, sceneObject(), "_privateButton");
}

void MessageNotificationView::BindTaps() {
  OnTap(_replyButton, Guard<MessageNotificationView>(this, [](MessageNotificationView& v) {
          if (!v.interactable()) return;
          v.ExecuteTap();
          Statistic::Send("ingame_notif_click", NOTIFICATION_TYPE, Place(), UserIdText(v._senderProfile));
        }));
  OnTap(_privateButton, Guard<MessageNotificationView>(this, [](MessageNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void MessageNotificationView::OnShowCommand(const NotificationModelMessage& model) {
  if (_replyButton) _replyButton->sceneObject()->SetActive(!model.isSending);
  if (_privateButton) _privateButton->sceneObject()->SetActive(model.isSending);
  _senderProfile = model.sender;
  SetText(_name, model.sender ? model.sender->firstName : std::string());
  SetText(_text, model.stickerId < 1 ? model.message : Loc("ostrel_message_stickers_last_message", "Sticker"));
  Show();
  LoadAvatar(_avatar, model.sender, model.isPlayerInBlackList);
  Statistic::Send("ingame_notif_show", NOTIFICATION_TYPE, Place(), UserIdText(model.sender));
}

// ---- Chat

void ChatNotificationView::BindParts() {
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_infoText, sceneObject(), "_infoText");
  Bind(_name, sceneObject(), "_name");
  Bind(_chatButton, sceneObject(), "_chatButton");
}

void ChatNotificationView::BindTaps() {
  OnTap(_chatButton, Guard<ChatNotificationView>(this, [](ChatNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void ChatNotificationView::OnShowCommand(const NotificationModelChat& model) {
  SetName(_name, model.sender, true);
  LoadAvatar(_avatar, model.sender, false);
  const Gender gender = model.sender ? model.sender->gender : Gender::Unknown;
  const std::string key = gender == Gender::Male ? _keyInfoM : gender == Gender::Female ? _keyInfoF : "";
  SetText(_infoText, Loc(key, "mentioned you in a dialogue"));
  Show();
}

// ---- Gift

void GiftNotificationView::BindParts() {
  Bind(_gift, sceneObject(), "_gift");
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_infoText, sceneObject(), "_infoText");
  Bind(_name, sceneObject(), "_name");
  Bind(_giftButton, sceneObject(), "_giftButton");
}

void GiftNotificationView::BindTaps() {
  OnTap(_giftButton, Guard<GiftNotificationView>(this, [](GiftNotificationView& v) {
          if (!v.interactable()) return;
          engine::Rect avatar;
          if (v._avatar)
            if (auto* rect = engine::RectTransform::Of(v._avatar->sceneObject())) avatar = rect->rect();
          v.Execute(NotificationCommandGift(avatar));
        }));
}

void GiftNotificationView::OnShowCommand(const NotificationModelGift& model) {
  SetName(_name, model.sender, true);
  LoadAvatar(_avatar, model.sender, model.isPlayerInBlackList);
  if (_gift) _gift->Load(Config::Gift::GetUrl(model.giftId), 0.3f);
  const Gender gender = model.sender ? model.sender->gender : Gender::Unknown;
  const std::string key = gender == Gender::Male ? _keyTxtGiftedM : gender == Gender::Female ? _keyTxtGiftedF : "";
  if (_infoText)
    _infoText->SetMarkup(engine::Markup::Format(
        "{0} <color={3}><size={4}><b>{1} {2}</b></size></color>",
        {{"{0}", Loc(key, "sent you")}, {"{1}", std::to_string(model.giftCount)}, {"{2}", Loc(_keyTxtPieces, "pc")},
         {"{3}", engine::Markup(_giftCountColor)}, {"{4}", engine::Markup(std::to_string(_giftCountSize))}}));
  Show();
}

// ---- Mentor

void MentorNotificationView::BindParts() {
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_infoText, sceneObject(), "_infoText");
  Bind(_writeButton, sceneObject(), "_writeButton");
}

void MentorNotificationView::BindTaps() {
  OnTap(_writeButton, Guard<MentorNotificationView>(this, [](MentorNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void MentorNotificationView::OnShowCommand(const NotificationModelMentor& model) {
  const bool male = model.mentor && model.mentor->gender == Gender::Male;
  const std::string key = ReplaceAll(_keyLocTemplate, "{gender}", male ? "male" : "female");
  SetText(_infoText, ReplaceAll(Loc(key, "{name} log in"), "{name}", model.mentor ? model.mentor->firstName : std::string()));
  LoadAvatar(_avatar, model.mentor, false);
  Show();
}

// ---- Vorl

void VorlNotificationView::BindParts() {
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_infoText, sceneObject(), "_infoText");
  Bind(_name, sceneObject(), "_name");
  Bind(_vorlButton, sceneObject(), "_vorlButton");
  Bind(_timerContainer, sceneObject(), "_timerContainer");
  Bind(_timerText, sceneObject(), "_timerText");
}

void VorlNotificationView::BindTaps() {
  OnTap(_vorlButton, Guard<VorlNotificationView>(this, [](VorlNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void VorlNotificationView::OnShowCommand(const NotificationModelVorl& model) {
  if (_closeLater.IsRunning()) engine::Routines::Stop(_closeLater);
  if (_vorlButton) _vorlButton->sceneObject()->SetActive(true);
  _vorlByMe = _vorlByOther = VorlState::waiting;
  if (_timerContainer) _timerContainer->SetActive(true);
  SetText(_infoText, "");
  sceneObject()->SetActive(true);
  SetName(_name, model.sender, true);
  LoadAvatar(_avatar, model.sender, model.isPlayerInBlackList);
  Show();
}

void VorlNotificationView::OnOtherCommand(const INotificationCommand<NotificationModelVorl>& command, const NotificationModelVorl& model) {
  switch (command.role()) {
    case NotificationCommandRole::Tap: OnVorlButtonClicked(PlayerAnswer::Yes); break;
    case NotificationCommandRole::VorlMyAnswer:
      OnVorlButtonClicked(static_cast<const NotificationCommandVorlMyAnswer&>(command).answer);
      break;
    case NotificationCommandRole::VorlPartnerAnswer: PartnerVorlAnswer(model); break;
    case NotificationCommandRole::Timer:
      SetText(_timerText, std::to_string(static_cast<int>(std::ceil(model.timer)) < 0 ? 0 : static_cast<int>(std::ceil(model.timer))) +
                              Loc("sec_short", "s"));
      break;
    default: break;
  }
}

void VorlNotificationView::OnVorlButtonClicked(PlayerAnswer answer) {
  if (_vorlButton) _vorlButton->sceneObject()->SetActive(false);
  // A "No" given on the room screen ends the pair: nothing to wait for.
  if (answer == PlayerAnswer::No) {
    _vorlByMe = VorlState::refuse;
    OnClickCloseButton();
    return;
  }
  _vorlByMe = VorlState::agree;
  if (_vorlByOther == VorlState::agree) FlirtSuccess();
  else if (_vorlByOther == VorlState::refuse) OnClickCloseButton();
  else FlirtWait();
}

void VorlNotificationView::PartnerVorlAnswer(const NotificationModelVorl& model) {
  if (model.partnerVorlAnswer == PlayerAnswer::No) {
    _vorlByOther = VorlState::refuse;
    if (_vorlByMe == VorlState::agree) OnClickCloseButton();
  } else if (model.partnerVorlAnswer == PlayerAnswer::Yes) {
    _vorlByOther = VorlState::agree;
    if (_vorlByMe == VorlState::agree) FlirtSuccess();
  }
}

void VorlNotificationView::ShowInfo(const std::string& text, const std::string& color) {
  if (!_infoText) return;
  _infoText->SetText(text);
  if (auto c = engine::Color::ParseHtml(color)) _infoText->SetColor(*c);
}

void VorlNotificationView::FlirtSuccess() {
  if (_closeLater.IsRunning()) engine::Routines::Stop(_closeLater);
  ShowInfo(Loc(_keyFlirt, "It was a mutual vorl!"), _colorFlirt);
  if (_timerContainer) _timerContainer->SetActive(false);
  _closeLater = engine::Routines::Start(nullptr, CloseLater());
}

void VorlNotificationView::FlirtWait() { ShowInfo(Loc(_keyWait, "Waiting for an answer..."), _colorWait); }

engine::Routine VorlNotificationView::CloseLater() {
  auto self = weak<VorlNotificationView>();
  co_await engine::WaitSeconds(hideDelayTime);
  if (auto* view = self.get()) view->OnClickCloseButton();
}

// ---- Reward, food, album sticker

void RewardNotificationView::BindParts() {
  Bind(_icon, sceneObject(), "_icon");
  Bind(_text, sceneObject(), "_text");
}

void RewardNotificationView::OnShowCommand(const NotificationModelReward& model) {
  const std::string* sprite = nullptr;
  switch (static_cast<int>(model.rewardType)) {
    case 1: sprite = &_coin; break;
    case 3: sprite = &_chance; break;
    case 4: sprite = &_kick; break;
    case 14: sprite = &_wheel; break;
    case 16: sprite = &_heart; break;
    case 43: sprite = &_vorlPassPoint; break;
    default: break;
  }
  if (_icon && sprite) _icon->SetSprite(*sprite);
  if (_text)
    _text->SetMarkup(engine::Markup::Format(
        Loc("ads_reward_popup_2", "You get {count}{product} for viewing"),
        {{"{count}", engine::Markup::Format("<color=#ed0c4e><b>{n}</b></color>", {{"{n}", std::to_string(model.count)}})},
         {"{product}", engine::Markup(Vorl::Utils::Extensions::ProductToTextWithImages(model.rewardType))}}));
  Show();
}

void AddFoodNotificationView::BindParts() {
  Bind(_spriteChanger, sceneObject(), "_spriteChanger");
  Bind(_text, sceneObject(), "_text");
}

void AddFoodNotificationView::OnShowCommand(const NotificationModelAddFood& model) {
  SetText(_text, ReplaceAll(Loc("ostrel_pet_notifications_food", "You have received +{amount} treats."), "{amount}",
                            std::to_string(model.foodCount)));
  Show();
}

void AlbumStickerNotificationView::BindParts() {
  Bind(_stickerImage, sceneObject(), "_stickerImage");
  Bind(_description, sceneObject(), "_description");
  Bind(_albumsButton, sceneObject(), "_albumsButton");
}

void AlbumStickerNotificationView::BindTaps() {
  OnTap(_albumsButton, Guard<AlbumStickerNotificationView>(this, [](AlbumStickerNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void AlbumStickerNotificationView::OnShowCommand(const NotificationModelAlbumSticker& model) {
  if (_stickerImage) _stickerImage->Load(model.stickerIconUrl, 0.3f);
  SetText(_description, ReplaceAll(Loc("you_got_sticker_first_time", "You got a sticker {name}"), "{name}", model.stickerName));
  Show();
  Statistic::Send("albums_first_sticker_popup_shown");
}

// ---- Text and moderation

template <class M>
void LineNotificationView<M>::BindParts() {
  Bind(_text, this->sceneObject(), "_text");
}

template <class M>
void LineNotificationView<M>::OnShowCommand(const M& model) {
  SetText(_text, model.message);
  this->Show();
}
template class LineNotificationView<NotificationModelText>;
template class LineNotificationView<NotificationModelModerationError>;

// ---- Voice rooms

void SpeakerInviteNotificationView::BindParts() {
  Bind(_roomIcon, sceneObject(), "_roomIcon");
  Bind(_name, sceneObject(), "_name");
  Bind(_description, sceneObject(), "_description");
  Bind(_joinButton, sceneObject(), "_joinButton");
}

void SpeakerInviteNotificationView::SendStat(const std::string& val) const {
  if (_model.type != SpeakersRoomType::inviteFriend) return;
  Statistic::Send("speakers_room_invite_notification_button_click", val, std::to_string(_model.room ? _model.room->roomId : 0),
                  UserIdText(_model.inviteSender));
}

void SpeakerInviteNotificationView::BindTaps() {
  OnTap(_joinButton, Guard<SpeakerInviteNotificationView>(this, [](SpeakerInviteNotificationView& v) {
          if (!v.interactable()) return;
          v.SendStat(joinButtonClicked);
          v.ExecuteTap();
        }));
}

void SpeakerInviteNotificationView::SendCloseCommand() {
  SendStat(closeButtonClicked);
  Execute(NotificationCommandClose<NotificationModelSpeakerInvite>());
}

void SpeakerInviteNotificationView::OnShowCommand(const NotificationModelSpeakerInvite& model) {
  _model = model;
  if (model.type == SpeakersRoomType::ownerEnter) {
    if (_name && _name->_nameText) _name->_nameText->SetText(model.room ? model.room->title : std::string());
    SetText(_description, Loc("ostrel_speaker_notify_owner_online", "The broadcast has begun! Don't miss the fun!"));
  } else {
    SetName(_name, model.inviteSender, true);
    SetText(_description, Loc("ostrel_speaker_invite_notifiaction", "Join the voice room, we've been waiting for you!"));
  }
  if (_roomIcon) _roomIcon->Load(model.room ? model.room->iconUrl : std::string(), 0.3f);
  Show();
}

void VoiceGameGlobalGiftNotificationView::BindParts() {
  Bind(_giftImage, sceneObject(), "_giftImage");
  Bind(_nameText, sceneObject(), "_nameText");
  Bind(_giftCount, sceneObject(), "_giftCount");
  Bind(_giftCountOutLine, sceneObject(), "_giftCountOutLine");
  Bind(_joinButton, sceneObject(), "_joinButton");
}

void VoiceGameGlobalGiftNotificationView::BindTaps() {
  OnTap(_joinButton, Guard<VoiceGameGlobalGiftNotificationView>(this, [](VoiceGameGlobalGiftNotificationView& v) {
          if (!v.interactable()) return;
          Statistic::Send("notifications_button_click", valKey, std::to_string(v._model.roomId));
          v.ExecuteTap();
        }));
}

void VoiceGameGlobalGiftNotificationView::SendCloseCommand() {
  Execute(NotificationCommandClose<NotificationModelVoiceGameGlobalGift>());
  Statistic::Send("notifications_close_click", valKey, std::to_string(_model.roomId));
}

void VoiceGameGlobalGiftNotificationView::OnShowCommand(const NotificationModelVoiceGameGlobalGift& model) {
  _model = model;
  SetText(_nameText, model.userName);
  SetText(_giftCount, "x" + std::to_string(model.giftCount));
  SetText(_giftCountOutLine, "x" + std::to_string(model.giftCount));
  if (_giftImage) _giftImage->Load(Config::Gift::GetUrl(model.giftId), 0.3f);
  Show();
  Statistic::Send("notifications_received", valKey, std::to_string(model.roomId));
}

// ---- Truth or dare

void ToDOpenRoomNotificationView::BindParts() {
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_name, sceneObject(), "_name");
  Bind(_description, sceneObject(), "_description");
  Bind(_button, sceneObject(), "_button");
  Bind(_timer, sceneObject(), "_timer");
  Bind(_todIcon, sceneObject(), "_todIcon");
}

void ToDOpenRoomNotificationView::BindTaps() {
  OnTap(_button, Guard<ToDOpenRoomNotificationView>(this, [](ToDOpenRoomNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void ToDOpenRoomNotificationView::OnShowCommand(const NotificationModelToDOpenRoom& model) {
  if (_todIcon) _todIcon->SetSprite(model.todViewType == ToDViewResourceType::DARE ? "emoji:🔥" : "emoji:💬");
  LoadAvatar(_avatar, model.sender, false);
  SetName(_name, model.sender, false);
  if (_timer) _timer->SetEndTime(Vorl::Utils::DateTime::FromUnixSeconds(model.time));
  const bool male = model.sender && model.sender->gender == Gender::Male;
  SetText(_description, Loc(male ? "ostrel_tod_task_choice_for_u_m" : "ostrel_tod_task_choice_for_u_f", "Choose task for you"));
  Show();
}

namespace {
const char* ToDTypeName(ToDInfoTypeEnum type) {
  switch (type) {
    case ToDInfoTypeEnum::Good: return "Good";
    case ToDInfoTypeEnum::Normal: return "Normal";
    case ToDInfoTypeEnum::Bad: return "Bad";
    case ToDInfoTypeEnum::MissingVote: return "MissingVote";
    default: return "None";
  }
}
}  // namespace

void ToDVoteInfoNotificationView::BindParts() {
  Bind(_title, sceneObject(), "_title");
  Bind(_description, sceneObject(), "_description");
  Bind(_todIcon, sceneObject(), "_todIcon");
  // A row for every result the server sends; a type without a row keeps the last texts.
  _notificationDatas = {
      {ToDInfoTypeEnum::None, "emoji:🎲", "tod_vote_info_none_title", "The vote is over", "tod_vote_info_none_text", "The room has voted on the task."},
      {ToDInfoTypeEnum::Good, "emoji:🌟", "tod_vote_info_good_title", "Great job!", "tod_vote_info_good_text", "The room loved how you did the task."},
      {ToDInfoTypeEnum::Normal, "emoji:👍", "tod_vote_info_normal_title", "Not bad", "tod_vote_info_normal_text", "The room found your task fine."},
      {ToDInfoTypeEnum::Bad, "emoji:😬", "tod_vote_info_bad_title", "Could be better", "tod_vote_info_bad_text", "The room did not like how the task went."},
      {ToDInfoTypeEnum::MissingVote, "emoji:⏰", "tod_vote_info_missing_title", "You missed the vote", "tod_vote_info_missing_text", "Vote on the next task to earn points."},
  };
}

void ToDVoteInfoNotificationView::OnShowCommand(const NotificationModelToDVoteInfo& model) {
  _toDType = model.toDType;
  for (const ToDVoteInfoNotificationData& row : _notificationDatas) {
    if (row.type != _toDType) continue;
    SetText(_title, Loc(row.titleKey, row.titleDefault));
    SetText(_description, Loc(row.descriptionKey, row.descriptionDefault));
    if (_todIcon) _todIcon->SetSprite(row.spriteRef);
    break;
  }
  Statistic::Send("ingame_notif_show", NOTIFICATION_TYPE, Place(), ToDTypeName(_toDType));
  Show();
}

void ToDVoteInfoNotificationView::SendCloseCommand() {
  Execute(NotificationCommandToDVoteInfoHide());
  Statistic::Send("ingame_notif_close", NOTIFICATION_TYPE, Place(), ToDTypeName(_toDType));
}

// ---- Relation level

void RelationNewLevelNotificationView::BindParts() {
  Bind(_avatar, sceneObject(), "_avatar");
  Bind(_text, sceneObject(), "_text");
  Bind(_name, sceneObject(), "_name");
  Bind(_rewardButton, sceneObject(), "_rewardButton");
}

void RelationNewLevelNotificationView::BindTaps() {
  OnTap(_rewardButton, Guard<RelationNewLevelNotificationView>(this, [](RelationNewLevelNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void RelationNewLevelNotificationView::OnShowCommand(const NotificationModelRelationNewLevel& model) {
  std::string name = model.sender ? model.sender->firstName : std::string();
  if (model.sender && model.sender->age >= 1) name += ", " + std::to_string(model.sender->age);
  SetText(_name, name);
  LoadAvatar(_avatar, model.sender, false);
  SetText(_text, model.text);
  Show();
  Statistic::Send("ingame_notif_show", NOTIFICATION_TYPE, Place(), UserIdText(model.sender));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kNotificationViewsRegistered = [] {
  using namespace Vorl;
  engine::ComponentRegistry::Register<MessageNotificationView>("MessageNotificationView");
  engine::ComponentRegistry::Register<ChatNotificationView>("ChatNotificationView");
  engine::ComponentRegistry::Register<GiftNotificationView>("GiftNotificationView");
  engine::ComponentRegistry::Register<MentorNotificationView>("MentorNotificationView");
  engine::ComponentRegistry::Register<VorlNotificationView>("VorlNotificationView");
  engine::ComponentRegistry::Register<RewardNotificationView>("RewardNotificationView");
  engine::ComponentRegistry::Register<AddFoodNotificationView>("AddFoodNotificationView");
  engine::ComponentRegistry::Register<AlbumStickerNotificationView>("AlbumStickerNotificationView");
  engine::ComponentRegistry::Register<TextNotificationView>("TextNotificationView");
  engine::ComponentRegistry::Register<ModerationErrorNotificationView>("ModerationErrorNotificationView");
  engine::ComponentRegistry::Register<SpeakerInviteNotificationView>("SpeakerInviteNotificationView");
  engine::ComponentRegistry::Register<VoiceGameGlobalGiftNotificationView>("VoiceGameGlobalGiftNotificationView");
  engine::ComponentRegistry::Register<ToDOpenRoomNotificationView>("ToDOpenRoomNotificationView");
  engine::ComponentRegistry::Register<ToDVoteInfoNotificationView>("ToDVoteInfoNotificationView");
  engine::ComponentRegistry::Register<RelationNewLevelNotificationView>("RelationNewLevelNotificationView");
  return true;
}();
}  // namespace
