/*
 * Fills each toast's widgets from its model, shows it, and turns its button taps into commands and
 * statistics. An OnShowCommand writes the texts and pictures and calls Show(); BindTaps installs
 * listeners that reach the view through a weak handle and act only while it is interactable. A tap
 * or close arrives without the model, so views that need its data then keep it in a field, which
 * the next show overwrites. The Toast helpers tolerate missing widgets and profiles.
 * VorlNotificationView alone also reacts to commands after the show, through two answer states.
 * The initialiser at the end registers the views by name.
 */
#include "notifications/NotificationViews.h"

#include "core/utils/text/TextUtils.h"
#include "progress/pets/PetsSpriteChanger.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/GiftCatalogueRecords.h"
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
#include "data/player/ProfileNameLimit.h"
#include "data/player/ProductTexts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

// One binding for each part type the views declare. They sit here because the included headers
// define these types, several of which the views' header only forward-declares.
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Button);
VORL_PART_BINDING(engine::SceneObject);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(PetsSpriteChanger);
VORL_PART_BINDING(Widgets::NameWithIcons);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::TimerBase);

namespace {
using Widgets::BindPart;

std::string ToastText(const std::string& key, const std::string& fallback) { return LocalizationData::instance().GetString(key, fallback); }

// The statistics place: the current screen's name, empty when there is none.
std::string ToastPlace() {
  const std::string plc = UI::UIManager::currentPlc();
  return plc == "NO_SCREEN" ? std::string() : plc;
}

// A missing profile is reported as user 0, so the statistics call keeps the same number of
// arguments.
std::string ToastUserId(const ProfilePtr& profile) { return std::to_string(profile ? profile->userId : 0); }

// The parts are optional, so callers pass a text widget unchecked and a missing one is skipped.
void ToastSetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// A blacklisted sender's photo is not loaded: the avatar is reset, exactly as for a missing
// profile. The reset also matters on a reused view, which would otherwise keep the previous
// sender's picture.
void ToastAvatar(Widgets::PlayerAvatar* avatar, const ProfilePtr& profile, bool isInBlackList) {
  if (!avatar) return;
  if (isInBlackList || !profile) avatar->Reset();
  else avatar->LoadAvatar(profile->photo, false);
}

void ToastName(Widgets::NameWithIcons* name, const ProfilePtr& profile, bool vipBadge) {
  if (!name) return;
  // Without a profile, default data is still written, so the line does not keep the former
  // sender's name. The data is a local passed by pointer, which is valid only during the call.
  NameWithIconsData data = profile ? profile->readOnly()->GetNameWithIconsData(IconSize::Small) : NameWithIconsData();
  name->SetNameWithIcons(&data, vipBadge);
}

void ToastOnTap(engine::Button* button, std::function<void()> tap) {
  if (!button) return;
  // Clearing first leaves one listener however often the taps are bound; without it a second
  // binding would run the action twice for one tap. It also drops listeners added to the button by
  // other code.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(tap));
}

// Wraps a view action as a listener that does nothing once the view is gone. The action is a plain
// function pointer, so its lambda cannot capture the raw view and has to use the reference it is
// given. Callers name V explicitly because a lambda does not convert to a function pointer while
// template arguments are being deduced.
template <class V>
std::function<void()> ToastGuard(V* view, void (*act)(V&)) {
  return [self = view->template weak<V>(), act] {
    if (auto* v = self.get()) act(*v);
  };
}
}  // namespace

// ---- Message

void MessageNotificationView::BindTaps() {
  // Both buttons of this toast execute the same tap, but only the reply button reports a click.
  ToastOnTap(_replyButton, ToastGuard<MessageNotificationView>(this, [](MessageNotificationView& v) {
          if (!v.interactable()) return;
          v.ExecuteTap();
          Statistic::Send("ingame_notif_click", NOTIFICATION_TYPE, ToastPlace(), ToastUserId(v._senderProfile));
        }));
  ToastOnTap(_privateButton, ToastGuard<MessageNotificationView>(this, [](MessageNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void MessageNotificationView::OnShowCommand(const NotificationModelMessage& model) {
  // Exactly one of the two buttons is active: private for a message being sent, reply otherwise.
  // Both are set on each show because a reused view still has the previous choice.
  if (_replyButton) _replyButton->sceneObject()->SetActive(!model.isSending);
  if (_privateButton) _privateButton->sceneObject()->SetActive(model.isSending);
  // Kept for the reply listener, which reports the sender's id after this model reference is out
  // of reach.
  _senderProfile = model.sender;
  ToastSetText(_name, model.sender ? model.sender->firstName : std::string());
  // Sticker ids start at 1. With id 0 the message itself is shown; with id 7 the message is
  // ignored and the localised sticker label takes its place.
  ToastSetText(_text, model.stickerId < 1 ? model.message : ToastText("ostrel_message_stickers_last_message", "Sticker"));
  Show();
  ToastAvatar(_avatar, model.sender, model.isPlayerInBlackList);
  Statistic::Send("ingame_notif_show", NOTIFICATION_TYPE, ToastPlace(), ToastUserId(model.sender));
}

// ---- Chat

void ChatNotificationView::BindTaps() {
  ToastOnTap(_chatButton, ToastGuard<ChatNotificationView>(this, [](ChatNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void ChatNotificationView::OnShowCommand(const NotificationModelChat& model) {
  ToastName(_name, model.sender, true);
  // This model's blacklist state is not consulted here: the photo is loaded whenever there is a
  // sender.
  ToastAvatar(_avatar, model.sender, false);
  const Gender gender = model.sender ? model.sender->gender : Gender::Unknown;
  // The wording depends on the sender's gender. A missing sender counts as Unknown, and only Male
  // and Female have a key of their own.
  const std::string key = gender == Gender::Male ? _keyInfoM : gender == Gender::Female ? _keyInfoF : "";
  ToastSetText(_infoText, ToastText(key, "mentioned you in a dialogue"));
  Show();
}

// ---- Gift

void GiftNotificationView::BindTaps() {
  ToastOnTap(_giftButton, ToastGuard<GiftNotificationView>(this, [](GiftNotificationView& v) {
          if (!v.interactable()) return;
          // Measured at the tap rather than at the show, so the command carries the avatar's
          // rectangle as it is at that moment. If the avatar or its RectTransform is missing, the
          // default rectangle is sent and the tap still goes through.
          engine::Rect avatar;
          if (v._avatar)
            if (auto* rect = engine::RectTransform::Of(v._avatar->sceneObject())) avatar = rect->rect();
          v.Execute(NotificationCommandGift(avatar));
        }));
}

void GiftNotificationView::OnShowCommand(const NotificationModelGift& model) {
  ToastName(_name, model.sender, true);
  ToastAvatar(_avatar, model.sender, model.isPlayerInBlackList);
  if (_gift) _gift->Load(Config::Gift::GetUrl(model.giftId), 0.3f);
  const Gender gender = model.sender ? model.sender->gender : Gender::Unknown;
  const std::string key = gender == Gender::Male ? _keyTxtGiftedM : gender == Gender::Female ? _keyTxtGiftedF : "";
  // With the fallback texts and a count of 3 the line reads "sent you 3 pc", the "3 pc" part bold,
  // coloured and in size 21. The colour and size are passed as engine::Markup because they belong
  // inside the tags, while the localised texts and the count go in as plain strings.
  if (_infoText)
    _infoText->SetMarkup(engine::Markup::Format(
        "{0} <color={3}><size={4}><b>{1} {2}</b></size></color>",
        {{"{0}", ToastText(key, "sent you")}, {"{1}", std::to_string(model.giftCount)}, {"{2}", ToastText(_keyTxtPieces, "pc")},
         {"{3}", engine::Markup(_giftCountColor)}, {"{4}", engine::Markup(std::to_string(_giftCountSize))}}));
  Show();
}

// ---- Mentor

void MentorNotificationView::BindTaps() {
  ToastOnTap(_writeButton, ToastGuard<MentorNotificationView>(this, [](MentorNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void MentorNotificationView::OnShowCommand(const NotificationModelMentor& model) {
  // A missing mentor, or any gender other than Male, takes the female wording.
  const bool male = model.mentor && model.mentor->gender == Gender::Male;
  // The gender becomes part of the key, so a male mentor looks up "ostrel_mentor_login_male". Both
  // variants need an entry in the localisation.
  const std::string key = Vorl::Utils::TextUtils::ReplaceAll(_keyLocTemplate, "{gender}", male ? "male" : "female");
  // The name goes in after the lookup, because its placeholder is inside the localised text. With
  // the fallback and the name Anna the line is "Anna log in"; without a mentor the name part is
  // empty.
  ToastSetText(_infoText, Vorl::Utils::TextUtils::ReplaceAll(ToastText(key, "{name} log in"), "{name}", model.mentor ? model.mentor->firstName : std::string()));
  ToastAvatar(_avatar, model.mentor, false);
  Show();
}

// ---- Vorl

void VorlNotificationView::BindTaps() {
  ToastOnTap(_vorlButton, ToastGuard<VorlNotificationView>(this, [](VorlNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

// Brings a possibly reused toast back to its unanswered look before showing it. Whatever the
// answer steps hide or change has to be restored here.
void VorlNotificationView::OnShowCommand(const NotificationModelVorl& model) {
  // A delayed close from an earlier mutual answer may still be waiting; left running, it would
  // close this new toast within a second of its start.
  if (_closeLater.IsRunning()) engine::Routines::Stop(_closeLater);
  // An earlier answer hid the button, and an earlier mutual result hid the timer, so both are
  // switched on again.
  if (_vorlButton) _vorlButton->sceneObject()->SetActive(true);
  // Both answers start as waiting. A leftover agree on the other side would turn the first tap
  // into a mutual result at once.
  _vorlByMe = _vorlByOther = VorlState::waiting;
  if (_timerContainer) _timerContainer->SetActive(true);
  ToastSetText(_infoText, "");
  sceneObject()->SetActive(true);
  ToastName(_name, model.sender, true);
  ToastAvatar(_avatar, model.sender, model.isPlayerInBlackList);
  Show();
}

// Takes the commands that come while the toast is up. A tap is the same as answering Yes, and an
// answer given elsewhere arrives as VorlMyAnswer, so both run through one method and end in the
// same state.
void VorlNotificationView::OnOtherCommand(const INotificationCommand<NotificationModelVorl>& command, const NotificationModelVorl& model) {
  switch (command.role()) {
    case NotificationCommandRole::Tap: OnVorlButtonClicked(PlayerAnswer::Yes); break;
    case NotificationCommandRole::VorlMyAnswer:
      // The cast relies on the role: a command with this role has to be a
      // NotificationCommandVorlMyAnswer.
      OnVorlButtonClicked(static_cast<const NotificationCommandVorlMyAnswer&>(command).answer);
      break;
    case NotificationCommandRole::VorlPartnerAnswer: PartnerVorlAnswer(model); break;
    case NotificationCommandRole::Timer:
      // Rounded up and kept from going below zero: 2.3 shows 3, 0.4 shows 1, and -1.5 rounds to -1
      // and shows 0. The localised seconds suffix follows without a space.
      ToastSetText(_timerText, std::to_string(static_cast<int>(std::ceil(model.timer)) < 0 ? 0 : static_cast<int>(std::ceil(model.timer))) +
                              ToastText("sec_short", "s"));
      break;
    default: break;
  }
}

// Records this player's answer and settles the toast if the partner has already answered. Either
// side can come first: PartnerVorlAnswer does the mirror check, so the second answer to arrive
// decides the outcome.
void VorlNotificationView::OnVorlButtonClicked(PlayerAnswer answer) {
  // Hidden whatever the answer, so the toast offers no second tap; the next show brings the button
  // back.
  if (_vorlButton) _vorlButton->sceneObject()->SetActive(false);
  // A "No" given on the room screen ends the pair: nothing to wait for.
  if (answer == PlayerAnswer::No) {
    _vorlByMe = VorlState::refuse;
    OnClickCloseButton();
    return;
  }
  _vorlByMe = VorlState::agree;
  // After my Yes, an earlier partner Yes leads to the mutual result, an earlier No closes the
  // toast, and no answer yet shows the waiting text.
  if (_vorlByOther == VorlState::agree) FlirtSuccess();
  else if (_vorlByOther == VorlState::refuse) OnClickCloseButton();
  else FlirtWait();
}

// Stores the partner's answer and acts on it only if this player has already agreed. Any value
// other than Yes or No changes nothing.
void VorlNotificationView::PartnerVorlAnswer(const NotificationModelVorl& model) {
  if (model.partnerVorlAnswer == PlayerAnswer::No) {
    _vorlByOther = VorlState::refuse;
    // A refusal that comes before my own answer is only remembered: the toast stays as it was, and
    // my later Yes closes it.
    if (_vorlByMe == VorlState::agree) OnClickCloseButton();
  } else if (model.partnerVorlAnswer == PlayerAnswer::Yes) {
    _vorlByOther = VorlState::agree;
    if (_vorlByMe == VorlState::agree) FlirtSuccess();
  }
}

void VorlNotificationView::ShowInfo(const std::string& text, const std::string& color) {
  if (!_infoText) return;
  _infoText->SetText(text);
  // A colour string that does not parse leaves the text in its current colour; the text itself has
  // already been changed.
  if (auto c = engine::Color::ParseHtml(color)) _infoText->SetColor(*c);
}

// Shows the mutual result, hides the countdown and closes the toast after hideDelayTime, which
// leaves the player time to read it.
void VorlNotificationView::FlirtSuccess() {
  // Keeps a single delayed close alive. Overwriting the handle of a running one would leave it
  // beyond the reach of OnShowCommand.
  if (_closeLater.IsRunning()) engine::Routines::Stop(_closeLater);
  ShowInfo(ToastText(_keyFlirt, "It was a mutual vorl!"), _colorFlirt);
  if (_timerContainer) _timerContainer->SetActive(false);
  _closeLater = engine::Routines::Start(nullptr, CloseLater());
}

void VorlNotificationView::FlirtWait() { ShowInfo(ToastText(_keyWait, "Waiting for an answer..."), _colorWait); }

engine::Routine VorlNotificationView::CloseLater() {
  // The view may be destroyed during the wait, so a weak handle is taken beforehand and only that
  // handle is used afterwards, never this.
  auto self = weak<VorlNotificationView>();
  co_await engine::WaitSeconds(hideDelayTime);
  if (auto* view = self.get()) view->OnClickCloseButton();
}

// ---- Reward, food, album sticker

void RewardNotificationView::OnShowCommand(const NotificationModelReward& model) {
  const std::string* sprite = nullptr;
  // Matched by number, and each listed code has its own sprite. A code without a case leaves the
  // pointer null, so the icon keeps its last sprite while the text is still updated.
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
  // Two formatting passes: the inner one styles the count, and its result enters the outer
  // template as markup, so the tags take effect. The product is wrapped as markup too, since its
  // text can contain images.
  if (_text)
    _text->SetMarkup(engine::Markup::Format(
        ToastText("ads_reward_popup_2", "You get {count}{product} for viewing"),
        {{"{count}", engine::Markup::Format("<color=#ed0c4e><b>{n}</b></color>", {{"{n}", std::to_string(model.count)}})},
         {"{product}", engine::Markup(Vorl::Utils::Extensions::ProductToTextWithImages(model.rewardType))}}));
  Show();
}

void AddFoodNotificationView::OnShowCommand(const NotificationModelAddFood& model) {
  if (_spriteChanger) _spriteChanger->UpdateSprite();
  // With 3 treats the fallback reads "You have received +3 treats."; the plus sign belongs to the
  // text, not to the number.
  ToastSetText(_text, Vorl::Utils::TextUtils::ReplaceAll(ToastText("ostrel_pet_notifications_food", "You have received +{amount} treats."), "{amount}",
                            std::to_string(model.foodCount)));
  Show();
}

void AlbumStickerNotificationView::BindTaps() {
  ToastOnTap(_albumsButton, ToastGuard<AlbumStickerNotificationView>(this, [](AlbumStickerNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void AlbumStickerNotificationView::OnShowCommand(const NotificationModelAlbumSticker& model) {
  if (_stickerImage) _stickerImage->Load(model.stickerIconUrl, 0.3f);
  ToastSetText(_description, Vorl::Utils::TextUtils::ReplaceAll(ToastText("you_got_sticker_first_time", "You got a sticker {name}"), "{name}", model.stickerName));
  Show();
  Statistic::Send("albums_first_sticker_popup_shown");
}

// ---- Text and moderation

template <class M>
void LineNotificationView<M>::OnShowCommand(const M& model) {
  ToastSetText(_text, model.message);
  // The base depends on M, so Show() has to be reached through this-> for the compiler to find it.
  this->Show();
}
// The template's body is in this source file, so each model it serves needs an instantiation here;
// a view on another model would fail to link without one.
template class LineNotificationView<NotificationModelText>;
template class LineNotificationView<NotificationModelModerationError>;

// ---- Voice rooms

void SpeakerInviteNotificationView::SendStat(const std::string& val) const {
  // Only invitations from a friend are counted. The check is here so that the join and close paths
  // can both call this without testing the type.
  if (_model.type != SpeakersRoomType::inviteFriend) return;
  // A missing room is reported as 0, as a missing sender is.
  Statistic::Send("speakers_room_invite_notification_button_click", val, std::to_string(_model.room ? _model.room->roomId : 0),
                  ToastUserId(_model.inviteSender));
}

void SpeakerInviteNotificationView::BindTaps() {
  ToastOnTap(_joinButton, ToastGuard<SpeakerInviteNotificationView>(this, [](SpeakerInviteNotificationView& v) {
          if (!v.interactable()) return;
          // Reported before the tap is executed, while _model still describes the invitation that
          // was tapped.
          v.SendStat(joinButtonClicked);
          v.ExecuteTap();
        }));
}

void SpeakerInviteNotificationView::SendCloseCommand() {
  SendStat(closeButtonClicked);
  Execute(NotificationCommandClose<NotificationModelSpeakerInvite>());
}

void SpeakerInviteNotificationView::OnShowCommand(const NotificationModelSpeakerInvite& model) {
  // Copied first, because join and close later report the room and sender from this copy.
  _model = model;
  if (model.type == SpeakersRoomType::ownerEnter) {
    // An owner's broadcast is announced by the room title, which is no profile, so it is written
    // straight into the name widget's inner text. Both the widget and that inner text may be
    // missing.
    if (_name && _name->_nameText) _name->_nameText->SetText(model.room ? model.room->title : std::string());
    ToastSetText(_description, ToastText("ostrel_speaker_notify_owner_online", "The broadcast has begun! Don't miss the fun!"));
  } else {
    ToastName(_name, model.inviteSender, true);
    ToastSetText(_description, ToastText("ostrel_speaker_invite_notifiaction", "Join the voice room, we've been waiting for you!"));
  }
  // Without a room an empty address is passed to Load, so the call is still made for this show.
  if (_roomIcon) _roomIcon->Load(model.room ? model.room->iconUrl : std::string(), 0.3f);
  Show();
}

void VoiceGameGlobalGiftNotificationView::BindTaps() {
  ToastOnTap(_joinButton, ToastGuard<VoiceGameGlobalGiftNotificationView>(this, [](VoiceGameGlobalGiftNotificationView& v) {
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
  // The join and close listeners read the room id from this copy.
  _model = model;
  // The notice names the sender by a plain string, not a profile: it is cut here as every name line is.
  std::string name = model.userName;
  // Works on the local copy, since the model is const; the cut has to come before the text is set.
  CutProfileName(name);
  ToastSetText(_nameText, name);
  // The count and its outline are two separate texts and must be given the same string, such as
  // "x5" for five gifts.
  ToastSetText(_giftCount, "x" + std::to_string(model.giftCount));
  ToastSetText(_giftCountOutLine, "x" + std::to_string(model.giftCount));
  if (_giftImage) _giftImage->Load(Config::Gift::GetUrl(model.giftId), 0.3f);
  Show();
  Statistic::Send("notifications_received", valKey, std::to_string(model.roomId));
}

// ---- Truth or dare

void ToDOpenRoomNotificationView::BindTaps() {
  ToastOnTap(_button, ToastGuard<ToDOpenRoomNotificationView>(this, [](ToDOpenRoomNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void ToDOpenRoomNotificationView::OnShowCommand(const NotificationModelToDOpenRoom& model) {
  if (_todIcon) _todIcon->SetSprite(model.todViewType == ToDViewResourceType::DARE ? "emoji:🔥" : "emoji:💬");
  ToastAvatar(_avatar, model.sender, false);
  ToastName(_name, model.sender, false);
  // The model's time is the moment the countdown ends, in Unix seconds, not a duration.
  if (_timer) _timer->SetEndTime(Vorl::Utils::DateTime::FromUnixSeconds(model.time));
  // A missing sender or any gender other than Male takes the key ending in "_f".
  const bool male = model.sender && model.sender->gender == Gender::Male;
  ToastSetText(_description, ToastText(male ? "ostrel_tod_task_choice_for_u_m" : "ostrel_tod_task_choice_for_u_f", "Choose task for you"));
  Show();
}

namespace {
// Names the type for statistics. None and any value without a case give "None", so the argument is
// never empty.
const char* ToastToDTypeName(ToDInfoTypeEnum type) {
  switch (type) {
    case ToDInfoTypeEnum::Good: return "Good";
    case ToDInfoTypeEnum::Normal: return "Normal";
    case ToDInfoTypeEnum::Bad: return "Bad";
    case ToDInfoTypeEnum::MissingVote: return "MissingVote";
    default: return "None";
  }
}
}  // namespace

// Fills the table that OnShowCommand searches, so it has to run before the first show.
void ToDVoteInfoNotificationView::BindParts() {
  // A type without a row keeps the last texts.
  _notificationDatas = ToDVoteInfoNotificationDatas();
}

void ToDVoteInfoNotificationView::OnShowCommand(const NotificationModelToDVoteInfo& model) {
  _toDType = model.toDType;
  // The row points into _notificationDatas and is used only within this block, while the table
  // stays unchanged.
  if (const ToDVoteInfoNotificationData* row = FindToDVoteInfoNotificationData(_notificationDatas, _toDType)) {
    ToastSetText(_title, ToastText(row->titleKey, row->titleDefault));
    ToastSetText(_description, ToastText(row->descriptionKey, row->descriptionDefault));
    if (_todIcon) _todIcon->SetSprite(row->spriteRef);
  }
  // Sent even when no row was found, so a type without texts is still counted.
  Statistic::Send("ingame_notif_show", NOTIFICATION_TYPE, ToastPlace(), ToastToDTypeName(_toDType));
  Show();
}

void ToDVoteInfoNotificationView::SendCloseCommand() {
  Execute(NotificationCommandToDVoteInfoHide());
  // The close has no model, so the type comes from the field stored by the last show.
  Statistic::Send("ingame_notif_close", NOTIFICATION_TYPE, ToastPlace(), ToastToDTypeName(_toDType));
}

// ---- Relation level

void RelationNewLevelNotificationView::BindTaps() {
  ToastOnTap(_rewardButton, ToastGuard<RelationNewLevelNotificationView>(this, [](RelationNewLevelNotificationView& v) {
          if (v.interactable()) v.ExecuteTap();
        }));
}

void RelationNewLevelNotificationView::OnShowCommand(const NotificationModelRelationNewLevel& model) {
  std::string name = model.sender ? model.sender->firstName : std::string();
  // The age is added only from 1 up: Anna aged 25 gives "Anna, 25", while age 0 gives just "Anna".
  if (model.sender && model.sender->age >= 1) name += ", " + std::to_string(model.sender->age);
  ToastSetText(_name, name);
  ToastAvatar(_avatar, model.sender, false);
  ToastSetText(_text, model.text);
  Show();
  Statistic::Send("ingame_notif_show", NOTIFICATION_TYPE, ToastPlace(), ToastUserId(model.sender));
}

}  // namespace Vorl

namespace {
// Runs during static initialisation, so the views are registered without anyone calling a
// function. The value only gives the lambda a place to run, hence maybe_unused.
[[maybe_unused]] const bool kNotificationViewsRegistered = [] {
  using namespace Vorl;
  // Each name is the class name, equal to what viewName() returns. A new view needs its own line
  // here; the LineNotificationView template has none, as only its two concrete classes are
  // registered.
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
