/*
 * Fills the chat rows that show notices, adverts, gifts, competitions, quizzes and topics. A row
 * looks for its parts when it is created and, for those still missing, again at set-up. SetupData
 * then casts the general line record to the row's own record type, writes texts and pictures into
 * whichever parts were found, and wires the buttons to handlers carried by the record or to
 * app-wide services. Rows are reused for other lines, so a set-up has to hide what its line lacks
 * as well as show what it has. A static initialiser at the end registers the row classes by name.
 */
#include "room/chat/ChatNoticeLineViews.h"

#include <algorithm>
#include <sstream>

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/ui/Markup.h"
#include "net/records/TruthOrDareRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "ui/widgets/tod/ToDCompetitionViews.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "shop/offers/Advertising.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Chat {

VORL_PART_BINDING(MessageReplyScroller);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);

VORL_PART_BINDING(ToD::ToDCompetitionLeadersAvatarsView);
VORL_PART_BINDING(ToD::ToDCompetitionPlaceView);
VORL_PART_BINDING(ToD::ToDCompetitionRankView);

using UI::Dialogs::SetShown;

namespace {
// A function, although it shares its name with the widget class; the widget is written
// engine::Text throughout. The fallback is the text for a key that has no translation.
std::string Text(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// "1 234 567": the groups of three digits apart.
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // The test counts the digits still to come, so groups line up from the right. For 1234567 the
    // spaces go in at i = 1 (6 digits left) and i = 4 (3 left). Without the check on i, a number
    // such as 123 would begin with a space.
    if (i && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

// A row is made before the components of its parts: while a part is missing, the row's parts
// are looked for again at each set-up.
template <class Part>
void BindLate(ChatLineViewParts& row, const Part& part) {
  // The whole row is bound again, not just the part passed in, so one search can fill several
  // parts and the next call then costs only a test. The part may still be missing afterwards,
  // which is why callers check it before use.
  if (!part) row.BindDeclaredParts(engine::TemplateParts(row.sceneObject()));
}

std::string GiftImage(uint32_t giftId) { return Config::Gifts::GetGiftImageUrl(std::to_string(giftId)); }

// The gift text with the player's own first name highlighted once; the rest as typed.
engine::Markup GiftText(const std::string& text) {
  // With nobody signed in there is no name to look for, so the text goes out plain.
  const Profile* me = SignedInProfile();
  return me ? Utils::TextUtils::MentionUserInChat(text, me->firstName, "") : engine::Markup::Plain(text);
}
}  // namespace

// An empty press means a notice without a button: the button is hidden. Text and button are
// independent, so a row that writes its text itself can pass a null text and use this for the
// button alone.
void TechChatMessageView::ShowNotice(engine::Text* text, const std::string& value, engine::Button* button,
                                     std::function<void()> press) {
  // A notice may carry a player's name or a server's text: shown as it is.
  if (text) text->SetText(value);
  // This has to come before the move on the next line: a moved-from std::function can no longer be
  // relied on to tell whether there was an action.
  SetShown(button, static_cast<bool>(press));
  Wire(button, std::move(press));
}

// A system message has no action, so its button is hidden; a notice shows the button only when its
// record carries a handler. A record of neither kind leaves the row's content as it was.
void TechChatMessageView::SetupData(const LineData& data) {
  BindParts();
  if (auto* system = dynamic_cast<ChatSystemMessageData*>(data.get())) ShowNotice(_text, system->text, _msgButton, nullptr);
  else if (auto* notice = dynamic_cast<ChatNoticeMessageData*>(data.get())) ShowNotice(_text, notice->text, _msgButton, notice->onMsgPressed);
}

template <class Record>
void NoticeWithButtonView<Record>::OnCreated() {
  TechChatMessageView::OnCreated();
  this->BindDeclaredParts(engine::TemplateParts(this->sceneObject()));
}

// One body serves several kinds of notice: Record only decides which lines the row accepts. The
// button is declared in this class rather than taken from the base row, so it is bound and passed
// on here.
template <class Record>
void NoticeWithButtonView<Record>::SetupData(const LineData& data) {
  this->BindParts();
  BindLate(*this, _button);
  if (auto* notice = dynamic_cast<Record*>(data.get())) this->ShowNotice(this->_text, notice->text, _button, notice->onMsgPressed);
}

// The member bodies live in this source file, so a record type is usable elsewhere only if it is
// instantiated here. A new notice of this shape needs its own line, or linking fails.
template class NoticeWithButtonView<VipSystemPromoChatMessageData>;
template class NoticeWithButtonView<GoToSpeakersRoomChatMessageData>;
template class NoticeWithButtonView<SpeakersRoomChatMessageData>;

void RoomMusicPlayChatMessageView::OnCreated() {
  TechChatMessageView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RoomMusicPlayChatMessageView::SetupData(const LineData& data) {
  BindParts();
  if (auto* line = dynamic_cast<RoomMusicPlayChatMessageData*>(data.get())) ShowNotice(_messageText, line->text, nullptr, nullptr);
}

void EntertainersChatMessageView::OnCreated() {
  TechChatMessageView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EntertainersChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto* line = dynamic_cast<EntertainersChatMessageData*>(data.get());
  if (!line) return;
  ShowNotice(_text, line->text, nullptr, nullptr);
  // Everything below concerns only the turning bottle; a template without one still shows its
  // text.
  if (!_iconBottleRectTransform) return;
  // Half a turn a second for ever: a whole turn in two seconds, started again where it began.
  _bottleTurn.Kill();
  // A reused row may still have a turn running from its last set-up. That one is ended first, so
  // two tweens never write the same rotation.
  engine::RectTransform* bottle = _iconBottleRectTransform;
  bottle->SetLocalEulerZ(0);
  // Linear from 0 to -360 in two seconds is 180 degrees a second, and as both ends are the same
  // angle the loops join without a jump. A loop count of -1 repeats without end. The callback
  // holds a bare pointer to the bottle, so the tween is linked to this row.
  _bottleTurn = engine::Tweens::Value(0, -360, 2.0f, [bottle](float z) { bottle->SetLocalEulerZ(z); })
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1)
                    .SetLink(this);
}

void LinkChatMessageView::OnCreated() {
  TechChatMessageView::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void LinkChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto* line = dynamic_cast<LinkChatMessageData*>(data.get());
  if (!line) return;
  // The button's own component may be made after the line's.
  BindLate(*this, _button);
  // The press goes through the member _openEvent, which is read when the press happens, so it runs
  // the action of the line set up last.
  Wire(_button, [this] { OnMessagePressed(); });
  if (_messageText) _messageText->SetText(line->text);
  _openEvent = line->onMsgPressed;
  if (!_rewardText) return;
  // The label is built as markup because the product's picture is written as tags, while the count
  // is added as plain text. With the fallback and a count of 5 it reads "Get 5" followed by the
  // picture; without a product it is just "Get".
  engine::Markup reward(Text("ostrel_download", "Get"));
  if (line->product)
    reward += engine::Markup(" ") + engine::Markup::Plain(std::to_string(line->product->count)) +
              engine::Markup(Utils::Extensions::ProductToTextWithImages(line->product->id));
  _rewardText->SetMarkup(reward);
}

void LinkChatMessageView::OnMessagePressed() {
  if (_openEvent) _openEvent();
}

std::string LinkChatMessageView::rewardText() const { return _rewardText ? _rewardText->text() : std::string(); }

void FruitRouletteWinChatMessageView::OnCreated() {
  TechChatMessageView::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void FruitRouletteWinChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto* win = dynamic_cast<FruitRouletteWinMessageData*>(data.get());
  if (!win) return;
  BindLate(*this, _button);
  // The name widget of this line is its own one.
  BindLate(*this, _nameWithAdditionInfo);
  // The widget is handed to _nameWithInfo before ShowNameWithInfo is called at the end of the
  // set-up. If it has not been found yet, the earlier value stays.
  if (_nameWithAdditionInfo) _nameWithInfo = _nameWithAdditionInfo;
  // Only a known male winner takes the first key. A missing user or any other gender value takes
  // the second.
  const std::string key =
      win->user && win->user->gender == Gender::Male ? "ostrel_fruit_roulette_big_win_chat_m" : "ostrel_fruit_roulette_big_win_chat_w";
  // The coins' picture, then the amount large and bold.
  const engine::Markup amount = engine::Markup(Utils::Extensions::ProductToTextWithImages(ProductType::Coins) + " <b><size=20>") +
                                engine::Markup::Plain(Grouped(win->winAmount)) + engine::Markup("</size></b>");
  // Used for the button only. The sentence is written on the next line as markup, since the amount
  // carries size and bold tags that a plain text would show literally.
  ShowNotice(nullptr, {}, _button, win->onMsgPressed);
  // The amount replaces {amount} inside the translated sentence, so a translation can place it
  // anywhere. With the fallback, a win of 1250000 reads "Won", the coins' picture, then "1 250
  // 000".
  if (_text) _text->SetMarkup(engine::Markup::Format(Text(key.c_str(), "Won {amount}"), {{"{amount}", amount}}));
  ShowNameWithInfo(win->user.get(), true);
}

void RoomChangeBackgroundMessageView::OnCreated() {
  TechChatMessageView::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void RoomChangeBackgroundMessageView::SetupData(const LineData& data) {
  BindParts();
  auto* line = dynamic_cast<RoomChangeBackgroundMessageData*>(data.get());
  if (!line) return;
  BindLate(*this, _playerAvatar);
  // A line without a user still gets its sentence, with an empty name in place of {user}.
  const std::string name = line->user ? line->user->firstName : std::string();
  ShowNotice(_titleText,
             Utils::TextUtils::ReplaceFirst(Text("ostrel_room_back_change_chat_msg_title", "{user} changed the background in the room"),
                                            "{user}", name),
             nullptr, nullptr);
  if (!_playerAvatar) return;
  // A missing user is handled rather than skipped, because a reused row may still hold the avatar
  // of the line before.
  if (line->user) _playerAvatar->LoadAvatar(line->user->photo, false);
  else _playerAvatar->Reset();
}

void UserGiftedChatMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void UserGiftedChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto* gift = dynamic_cast<ChatGiftMessageData*>(data.get());
  if (!gift) return;
  BindLate(*this, _icGift);
  if (_text) _text->SetText(gift->text);
  if (_icGift) _icGift->Load(GiftImage(gift->giftId), 0.3f);
}

void SpeakersRoomActionLineView::OnCreated() {
  ChatLineViewParts::OnCreated();
  BindButton();
}

// Called at creation and again by the derived rows at each set-up, since the button and its label
// may appear at different times. When the first search finds both, the second call does nothing.
void SpeakersRoomActionLineView::BindButton() {
  BindLate(*this, _button);
  BindLate(*this, _buttonText);
}

// The arrows are added after translation, so they are not part of the localised texts: "Answer"
// becomes "Answer >>".
void SpeakersRoomActionLineView::ShowButtonText(const char* key, const char* fallback) {
  if (_buttonText) _buttonText->SetText(Text(key, fallback) + " >>");
}

void GiftAnswerMessageView::SetupData(const LineData& data) {
  BindParts();
  BindButton();
  BindLate(*this, _icGift);
  // A shared pointer rather than a bare one: the press handler below keeps the record alive and
  // passes it on, possibly long after this set-up has returned.
  auto line = std::dynamic_pointer_cast<GiftAnswerMessageData>(data);
  if (!line) return;
  if (_text) _text->SetText(line->text);
  ShowButtonText("ostrel_speakers_room_gift_answer_msg_btn", "Answer");
  if (_icGift) _icGift->Load(GiftImage(line->giftId), 0.3f);
  // Only the receiver answers a gift, and never one of the player's own.
  const uint64_t me = SignedInUserId();
  // For a player with id 7, a gift from 3 to 7 shows the button; one from 7 or one to another
  // player hides it. The test for 0 keeps it hidden while nobody is signed in, even if a record's
  // receiver id is also 0.
  SetShown(_button, me != 0 && line->senderId != me && line->receiverId == me);
  Wire(_button, [line] {
    if (line->onMsgPressed) line->onMsgPressed(line);
  });
}

bool GiftAnswerMessageView::isAnswerShown() const { return _button && _button->sceneObject()->isActive(); }

void SendNoviceGiftMessageView::SetupData(const LineData& data) {
  BindParts();
  BindButton();
  auto line = std::dynamic_pointer_cast<SendNoviceGiftMessageData>(data);
  // Everything after this point needs the user: the id for the gift, the avatar and the name. A
  // line without one leaves the row's content untouched.
  if (!line || !line->user) return;
  const uint64_t userId = line->user->userId;
  Wire(_button, [line, userId] {
    if (line->onMsgPressed) line->onMsgPressed(userId);
  });
  // A player in the own black list shows no photo.
  ShowAvatar(line->user);
  ShowButtonText("ostrel_speakers_room_free_gift_msg_btn", "Send free gift!");
  ShowNameWithInfo(line->user.get(), true);
}

void SpeakersRoomJoinSlotMessageView::SetupData(const LineData& data) {
  BindParts();
  BindButton();
  auto* line = dynamic_cast<SpeakersRoomJoinSlotMessageData*>(data.get());
  if (!line) return;
  _onPressed = line->onMsgPressed;
  // Its press is wired once: the listener runs the action of the latest set-up.
  if (_button && !_wired) {
    // The flag is set only once a button exists, so a row whose button is made late tries again at
    // its next set-up. After that, changing _onPressed is enough to change the action.
    _wired = true;
    Wire(_button, [this] {
      if (_onPressed) _onPressed();
    });
  }
  ShowButtonText("ostrel_speakers_room_join_slot_msg_btn", "Join Slot");
}

namespace {
// Looked up at each use instead of being stored, so no row keeps a pointer to an object that may
// have gone. The result can be null and callers check for it.
Advertising* Adverts() { return engine::Scene::FindFirstOfType<Advertising>(true); }
}  // namespace

// Shared by the two advert rows. The video is looked up again at the press, not captured here, so
// the handler depends neither on this row nor on what existed at set-up.
void AdsChatMessageView::WireAdvert() {
  // The button's only action is the video; it takes presses once one has loaded.
  SetShown(_msgButton, true);
  Wire(_msgButton, [] {
    if (Advertising* ads = Adverts()) ads->ShowRewarded(kAdPoint);
  });
  Advertising* ads = Adverts();
  // This is the state at set-up only. A video that finishes loading later enables the button
  // through OnRewardedLoaded, which runs while the row is registered for that event.
  if (_msgButton) _msgButton->SetInteractable(ads && ads->IsRewardedLoaded());
}

void AdsChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<AdsMessageData>(data);
  if (!line) return;
  WireAdvert();
  if (_text) _text->SetText(line->text);
}

void AdsChatMessageView::OnRewardedLoaded() {
  if (_msgButton) _msgButton->SetInteractable(true);
}

bool AdsChatMessageView::isButtonInteractable() const { return _msgButton && _msgButton->interactable(); }

void AdsChatMessageView::OnShown() {
  ChatLineViewParts::OnShown();
  Advertising* ads = Adverts();
  // A nonzero _rewardedLoaded is the number of a live registration. Testing it keeps a second
  // OnShown without an OnHidden between them from adding the listener twice.
  if (!ads || _rewardedLoaded) return;
  // The event outlives the row, so the listener holds a weak handle and does nothing if the row is
  // gone when a video loads.
  auto self = weak<AdsChatMessageView>();
  _rewardedLoaded = ads->onRewardedLoaded.Add([self] {
    if (AdsChatMessageView* view = self.get()) view->OnRewardedLoaded();
  });
}

void AdsChatMessageView::OnHidden() {
  // Undoes the registration made in OnShown. If the advertising object has already gone there is
  // nothing to remove from, but the number must still be cleared, or the next OnShown would skip
  // registering.
  if (Advertising* ads = Adverts(); ads && _rewardedLoaded) ads->onRewardedLoaded.RemoveRegistration(_rewardedLoaded);
  _rewardedLoaded = 0;
  ChatLineViewParts::OnHidden();
}

void AdsRewardChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<AdsRewardedMessageData>(data);
  if (!line || !GameConfig::hasInstance()) return;
  const auto& points = GameConfig::instance()->adPoints;
  auto point = std::find_if(points.begin(), points.end(), [](const AdPoint& p) { return p.point == kAdPoint; });
  // The reward's size comes from the configured advert point. Without that point there is no
  // number to promise, so the row is left as it was, before the button is wired.
  if (point == points.end()) return;
  WireAdvert();
  // Here the record's text is a localisation key, unlike in the plain advert row, where it is
  // shown directly. A configured count of 50 turns the fallback into "Watch a video and get 50
  // coins!".
  if (_text)
    _text->SetText(Utils::TextUtils::ReplaceFirst(Text(line->text.c_str(), "Watch a video and get {count} coins!"), "{count}",
                                                  std::to_string(point->count)));
}

void SVipChatMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void SVipChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<SVipMessageData>(data);
  if (!line) return;
  if (_text) {
    // The colour is set on both branches, as a reused row may have shown the other design before.
    _text->SetColor(line->isRedesign ? _redesignTextColor : _defTextColor);
    // Our localised promotion carries its own emphasis; a configured text is shown as it is.
    if (line->isConfiguredText) _text->SetText(line->text);
    else _text->SetMarkup(engine::Markup(line->text));
  }
  BindLate(*this, _sVipButton);
  SetShown(_sVipButton, true);
  // The handler captures nothing and asks for the openers at the press, so a press while they do
  // not exist does nothing.
  Wire(_sVipButton, [] {
    if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->ShowVipScreen("fromChat", "");
  });
  if (_vipIcon) _vipIcon->SetSprite(_vipIconData.GetIcon());
  if (_vipBg) _vipBg->SetSprite(_vipBgIconData.GetIcon());
}

void VorlPassChatMessageView::SetupData(const LineData& data) {
  BindParts();
  // The button does the same for every line, so it is set before the record is examined; only the
  // text depends on the cast.
  SetShown(_msgButton, true);
  Wire(_msgButton, [] {
    if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenVorlPassScreen("from_chat_adv");
  });
  auto line = std::dynamic_pointer_cast<VorlPassMessageData>(data);
  if (line && _text) _text->SetText(line->text);
}

void ToDCompetitionChatMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  Parts();
}

void ToDCompetitionChatMessageView::Parts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The table of message kinds is read from the template once. While it is still empty, each later
  // call tries again.
  if (_messageInfoData._messageInfos.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "messageInfos")) _messageInfoData.ReadTable(*table);
}

void ToDCompetitionChatMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<ToDCompetitionMessageData>(data);
  if (!line) return;
  // The small views' own components may be made after the row's.
  if (!_leadersAvatarsView || !_rankView || !_placeView) Parts();
  // The message type picks the text and background from the template's table, and the translation
  // falls back to the table's default text.
  if (const auto* info = _messageInfoData.GetDataInfo(line->messageType)) {
    if (_text) _text->SetText(Text(info->textLocalizationKey.c_str(), info->defaultText.c_str()));
    if (_backgroundImage) {
      _backgroundImage->SetSprite(info->sprite);
      // A glyph has no native size of its own: it keeps the template's.
      if (const auto size = _backgroundImage->nativeSize(); size.x > 0 && size.y > 0) _backgroundImage->SetNativeSize();
    }
  } else if (_text) {
    // An unknown type clears the text, so a reused row does not keep the sentence of another
    // competition message.
    _text->SetText({});
  }
  // A cancelled competition has nothing left to open.
  const bool cancelled = line->messageType == "cancel";
  SetShown(_buttonContainer, !cancelled);
  SetShown(_msgButton, !cancelled);
  Wire(_msgButton, [line] {
    if (line->onMsgPressed) line->onMsgPressed(line->messageType, line->competitionId);
  });
  // Leaders and the player's own result are independent: a line may carry both, either or neither.
  // Each is explicitly hidden when absent, since the row may have shown it for the last line.
  if (line->leaderPair) SetupLeadersPair(line->leaderPair);
  else HideLeaders();
  if (line->myResult) SetupMyResult(line->myResult);
  else HideMyResult();
}

void ToDCompetitionChatMessageView::SetupLeadersPair(const std::shared_ptr<Config::ToDCompetitionLeaderPair>& leaderPair) {
  if (!_leadersAvatarsView) return;
  SetShown(_leadersAvatarsView, true);
  // Either half of the pair may be missing; its side then gets a null user and the other is still
  // shown.
  _leadersAvatarsView->Initialize(leaderPair->male ? leaderPair->male->user : nullptr, leaderPair->female ? leaderPair->female->user : nullptr);
}

void ToDCompetitionChatMessageView::HideLeaders() { SetShown(_leadersAvatarsView, false); }

void ToDCompetitionChatMessageView::SetupMyResult(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult) {
  if (_rankView) _rankView->Initialize(myResult->rankInfo);
  // The place comes from the leader entry inside the result. A result without one passes 0.
  if (_placeView) _placeView->Initialize(myResult->leader ? myResult->leader->place : 0);
  SetShown(_myResultContainer, true);
}

void ToDCompetitionChatMessageView::HideMyResult() { SetShown(_myResultContainer, false); }

bool ToDCompetitionChatMessageView::isButtonShown() const { return _msgButton && _msgButton->sceneObject()->isActive(); }
bool ToDCompetitionChatMessageView::areLeadersShown() const { return _leadersAvatarsView && _leadersAvatarsView->sceneObject()->isActive(); }
bool ToDCompetitionChatMessageView::isMyResultShown() const { return _myResultContainer && _myResultContainer->isActive(); }

void GiftProfileMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void GiftProfileMessageView::SetupData(const LineData& data) {
  BindParts();
  auto line = std::dynamic_pointer_cast<GiftProfileMessageData>(data);
  if (!line || !line->chatGiftMessageData) return;
  // Stored only after the checks above, so _data always refers to a line that has its gift.
  // OnReply reads it at the swipe, so the answer goes to the line set up last.
  _data = line;
  BindLate(*this, _icGift);
  BindLate(*this, _messageReplyScroller);
  const auto& gift = *line->chatGiftMessageData;
  if (_icGift) _icGift->Load(GiftImage(gift.giftId), 0.3f);
  if (_giftCountText) _giftCountText->SetText("x" + std::to_string(gift.count));
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line);
  });
  const uint64_t me = SignedInUserId();
  // Only the receiver can press the line (to thank with a gift).
  SetShown(_msgButton, me != 0 && gift.receiverId == me);
  Wire(_msgButton, [line] {
    if (line->onMsgPressed) line->onMsgPressed(line);
  });
  ShowAvatar(line->profile);
  // The profile may be absent. The name sent with the gift then stands in for the full name line.
  if (line->profile) ShowNameWithInfo(line->profile.get(), true);
  else ShowPlainName(gift.senderName);
  if (_text) _text->SetMarkup(GiftText(gift.text));
  if (_messageReplyScroller) _messageReplyScroller->Initialize([this] { OnReply(); });
}

void GiftProfileMessageView::OnReply() {
  if (_data && _data->onReply) _data->onReply(_data);
}

void GiftStackProfileMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  BindStackParts();
  // The card for one gift of the stack, fetched once at creation. ShowStack makes a copy of it for
  // each gift when the stack opens.
  _elementTemplate = engine::TemplateParts(sceneObject()).GetTemplate("_stackElementTemplate");
}

void GiftStackProfileMessageView::BindStackParts() {
  // Bound before any element card exists under the placeholder, so the names find the cover's.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void GiftStackProfileMessageView::SetupData(const LineData& data) {
  auto stack = std::dynamic_pointer_cast<GiftStackProfileMessageData>(data);
  // The emptiness test must come before back() on the next line, which is undefined on an empty
  // vector. The last gift supplies the cover's picture, name, avatar and text.
  if (!stack || stack->stack.empty()) return;
  const auto& last = stack->stack.back();
  if (!last || !last->chatGiftMessageData) return;
  // An opened row already holds gift cards, whose parts bear the same names as the cover's, such
  // as _icGift. Binding again then could find a card's part, so it is done only while no cards
  // exist.
  if (_elements.empty()) {
    BindParts();
    BindStackParts();
  }
  _data = stack;
  const uint32_t giftId = last->chatGiftMessageData->giftId;
  int count = 0;
  // Only gifts of the same kind as the last one are added up, because the cover shows one picture.
  // For gift 5 twice, gift 7 once and gift 5 three times, the last kind is 5 and the cover reads
  // "x5".
  for (const auto& e : _data->stack)
    if (e && e->chatGiftMessageData && e->chatGiftMessageData->giftId == giftId) count += e->chatGiftMessageData->count;
  if (_icGift) _icGift->Load(GiftImage(giftId), 0.3f);
  if (_giftCountText) _giftCountText->SetText("x" + std::to_string(count));
  if (last->profile) ShowNameWithInfo(last->profile.get(), true);
  else ShowPlainName(last->chatGiftMessageData->senderName);
  ShowAvatar(last->profile);
  // A single gift shows its own text; two or more show the expand panel in its place.
  const bool many = _data->stack.size() > 1;
  SetShown(_expandPanel, many);
  SetShown(_receiverText, !many);
  if (_receiverText) _receiverText->SetMarkup(GiftText(last->chatGiftMessageData->text));
  if (_expandText)
    _expandText->SetText(Utils::TextUtils::ReplaceFirst(Text("ostrel_stack_messages_expand", "and {amount} more messages"), "{amount}",
                                                        std::to_string(_data->stack.size())));
  Wire(_expandButton, [this] { StackExpand(); });
  Wire(_collapseButton, [this] { StackCollapse(); });
  // The list reuses rows: a stack the player opened shows opened wherever it comes back.
  ShowStack(_data->isExpanded);
}

// Switches between the cover and the list of cards. Cards exist only while the stack is open: they
// are made on opening and destroyed on closing.
void GiftStackProfileMessageView::ShowStack(bool expanded) {
  SetShown(_stackCover, !expanded);
  SetShown(_stackElements, expanded);
  if (!expanded || !_data) {
    ClearElements();
    return;
  }
  // The same stack already laid out stays as it is.
  if (_shownStack == _data && _elements.size() == _data->stack.size()) return;
  ClearElements();
  // Must follow ClearElements, which resets it.
  _shownStack = _data;
  if (!_elementTemplate || !_stackMessagePlaceholder) return;
  for (const auto& element : _data->stack) {
    if (!element) continue;
    // The copy is placed under the placeholder, so the scene holds it; _elements keeps only bare
    // pointers to the views.
    engine::SceneObject* made = engine::Instantiate(_elementTemplate, _stackMessagePlaceholder);
    auto* view = made ? made->FindComponent<GiftProfileMessageView>() : nullptr;
    if (!view) continue;
    made->SetActive(true);
    view->SetupData(element);
    _elements.push_back(view);
  }
}

void GiftStackProfileMessageView::ClearElements() {
  _shownStack.reset();
  _elements.clear();
  if (!_stackMessagePlaceholder) return;
  // Walks a copy of the child list, so that removing a child during Destroy cannot upset the loop.
  // The pointers in _elements were dropped above, before the views they refer to go.
  for (engine::SceneObject* child : std::vector<engine::SceneObject*>(_stackMessagePlaceholder->children()))
    engine::SceneObject::Destroy(child);
}

void GiftStackProfileMessageView::StackExpand() {
  if (!_data) return;
  // The state is kept in the record, not in the row, so it survives the row being reused. The
  // record and the cards are up to date before the handler is told, as it may react by laying the
  // list out again.
  _data->isExpanded = true;
  ShowStack(true);
  if (_data->onExpandPressed) _data->onExpandPressed(_data->id, true);
}

void GiftStackProfileMessageView::StackCollapse() {
  if (!_data) return;
  _data->isExpanded = false;
  ShowStack(false);
  if (_data->onExpandPressed) _data->onExpandPressed(_data->id, false);
}

void QuizMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

namespace {
// The quiz's prize, "x3", on its panel; no panel without a prize.
void ShowQuizReward(engine::SceneObject* panel, engine::Text* count, const std::shared_ptr<ProductBasic>& reward) {
  SetShown(panel, static_cast<bool>(reward));
  if (reward && count) count->SetText("x" + std::to_string(reward->count));
}
}  // namespace

void QuizMessageView::SetupData(const LineData& data) {
  auto quiz = std::dynamic_pointer_cast<QuizMessageData>(data);
  if (!quiz) return;
  // The winner's widgets may be made after the row.
  BindLate(*this, _winnerName);
  BindLate(*this, _winnerAvatar);
  // A start and a hint are questions; any other quiz type uses the answer panel. One of the two
  // panels is hidden at every set-up.
  const bool question = quiz->quizType == Config::QuizType::QuizStart || quiz->quizType == Config::QuizType::QuizHint;
  SetShown(_questionPanel, question);
  SetShown(_answerPanel, !question);
  if (question) {
    if (_questionTitleText) _questionTitleText->SetText(quiz->titleText);
    if (_questionEmojiText) _questionEmojiText->SetText(quiz->emojiText);
    if (_questionCommentText) _questionCommentText->SetText(quiz->descriptionText);
    ShowQuizReward(_questionRewardPanel, _questionRewardCountText, quiz->reward);
  } else {
    if (_answerText) _answerText->SetText(quiz->descriptionText);
    ShowQuizReward(_answerRewardPanel, _answerRewardCountText, quiz->reward);
    SetShown(_answerWinnerPanel, static_cast<bool>(quiz->winner));
    if (quiz->winner) {
      if (_winnerAvatar) _winnerAvatar->LoadAvatar(quiz->winner->photo, false);
      if (_winnerName) {
        const NameWithIconsData name = quiz->winner->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0);
        _winnerName->SetNameWithAdditionInfo(name, &quiz->winner->achievementMedals);
      }
    }
  }
  std::string result;
  // The order matters: a lost quiz takes the no-winner text first, whatever else the record holds.
  // Then a female winner has her own key, and everything left, including a record without a
  // winner, takes the male one. The two winner fallbacks are the same; only the translations can
  // differ.
  if (quiz->quizType == Config::QuizType::QuizLose) result = Text("ostrel_quiz_answer_no_winner", "Alas, no one gave the correct answer");
  else if (quiz->winner && quiz->winner->gender == Gender::Female) result = Text("ostrel_quiz_answer_winner_female", "Be the first to guess and win");
  else result = Text("ostrel_quiz_answer_winner_male", "Be the first to guess and win");
  if (_winLoseText) _winLoseText->SetText(result);
}

void TopicMessageView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void TopicMessageView::SetupData(const LineData& data) {
  BindParts();
  auto topic = std::dynamic_pointer_cast<TopicMessageData>(data);
  if (!topic) return;
  BindLate(*this, _characterImage);
  if (_messageText) _messageText->SetText(topic->message);
  if (!_characterImage) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Assigned even without a configuration, when it becomes empty, so the member never keeps the
  // address of the topic shown before.
  _characterImageUrl = config ? config->GetChatTopicCharacterImageUrl(topic->characterImageId) : std::string();
  _characterImage->Load(_characterImageUrl, 0.3f);
}

// Runs once during static initialisation, for its side effect; the bool exists only to give the
// lambda something to initialise. Each class is registered under a string equal to its class name,
// so renaming a class means deciding whether the string, which templates or other data may rely
// on, should change too.
[[maybe_unused]] const bool kChatNoticeLineViewsRegistered = [] {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<TechChatMessageView>("TechChatMessageView");
  ComponentRegistry::Register<AdsChatMessageView>("AdsChatMessageView");
  ComponentRegistry::Register<AdsRewardChatMessageView>("AdsRewardChatMessageView");
  ComponentRegistry::Register<SVipChatMessageView>("SVipChatMessageView");
  ComponentRegistry::Register<VorlPassChatMessageView>("VorlPassChatMessageView");
  ComponentRegistry::Register<VipSystemChatMessageView>("VipSystemChatMessageView");
  ComponentRegistry::Register<LinkChatMessageView>("LinkChatMessageView");
  ComponentRegistry::Register<GoToSpeakersRoomChatMessageView>("GoToSpeakersRoomChatMessageView");
  ComponentRegistry::Register<SpeakersRoomAdminChatMessageView>("SpeakersRoomAdminChatMessageView");
  ComponentRegistry::Register<EntertainersChatMessageView>("EntertainersChatMessageView");
  ComponentRegistry::Register<RoomMusicPlayChatMessageView>("RoomMusicPlayChatMessageView");
  ComponentRegistry::Register<FruitRouletteWinChatMessageView>("FruitRouletteWinChatMessageView");
  ComponentRegistry::Register<RoomChangeBackgroundMessageView>("RoomChangeBackgroundMessageView");
  ComponentRegistry::Register<ToDCompetitionChatMessageView>("ToDCompetitionChatMessageView");
  ComponentRegistry::Register<GiftProfileMessageView>("GiftProfileMessageView");
  ComponentRegistry::Register<GiftStackProfileMessageView>("GiftStackProfileMessageView");
  ComponentRegistry::Register<QuizMessageView>("QuizMessageView");
  ComponentRegistry::Register<TopicMessageView>("TopicMessageView");
  ComponentRegistry::Register<UserGiftedChatMessageView>("UserGiftedChatMessageView");
  ComponentRegistry::Register<GiftAnswerMessageView>("GiftAnswerMessageView");
  ComponentRegistry::Register<SendNoviceGiftMessageView>("SendNoviceGiftMessageView");
  ComponentRegistry::Register<SpeakersRoomJoinSlotMessageView>("SpeakersRoomJoinSlotMessageView");
  return true;
}();

}  // namespace Vorl::Chat
