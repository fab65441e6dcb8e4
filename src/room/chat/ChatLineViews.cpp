/*
 * Turns chat records into visible rows. The set-up runs down the class chain: the base stores the
 * record, decides whether the line is the player's own and draws name and colours, the reply layer
 * adds frame, quote and swipe, and the concrete view adds text, sticker or image and wires the
 * buttons. Each layer relies on what the one before it stored, so the base call comes before any
 * use of that state. Button handlers hold the record by shared pointer and, where they need the
 * row, a weak reference to it.
 */
#include "room/chat/ChatLineViews.h"

#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/GradientUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiEffects.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatMessageFrameView.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "ui/widgets/MessageTranslationBadge.h"
#include "room/extras/MessageStickersController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Chat {

VORL_PART_BINDING(ChatMessageFrameView);
VORL_PART_BINDING(ChatMessageReplyPanel);
VORL_PART_BINDING(MessageReplyScroller);
VORL_PART_BINDING(MessageTranslationBadge);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(UI::LoadingSpinner);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::UiGradient);

using UI::Dialogs::SetShown;

namespace {
// Without player stats, or with id 0, nobody counts as blacklisted.
bool InBlackList(uint64_t userId) {
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && userId != 0 && stats->blackList().IsPlayerInBlackList(userId);
}

// A colour string that cannot be parsed falls back to black, so the text still gets a definite
// colour.
engine::Color ParsedColor(const std::string& html) { return engine::Color::ParseHtml(html).value_or(engine::Color::black()); }
}  // namespace

// ---- Shared parts

void ChatLineViewParts::OnCreated() {
  Widgets::ChatMessageWidgetBase::OnCreated();
  BindParts();
}

void ChatLineViewParts::BindParts() {
  // A row of the list is made before the components its parts declare (buttons, the name
  // widget): what is missing when the row is made is looked for once more at its first binding.
  if (_bindPasses >= 2) return;
  // The first pass runs in OnCreated and the second at the first set-up that calls this; later
  // set-ups of a reused row skip the search. A part that appears after that needs a lookup of its
  // own, as the name widget, the gradient and the frame have.
  ++_bindPasses;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  FindNameWithInfo();
}

void ChatLineViewParts::FindNameWithInfo() {
  if (_nameWithInfo) return;
  _nameParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _nameWithInfo = _nameParts._nameWithInfo;
}

void ChatLineViewParts::ShowAvatar(const std::shared_ptr<ShortProfile>& user) {
  if (!_avatar) return;
  if (!user) {
    // A reused row would otherwise keep the previous sender's photo.
    _avatar->Reset();
    return;
  }
  // A blacklisted sender keeps the text but shows no photo.
  _avatar->LoadAvatar(user->photo, InBlackList(user->userId));
}

// Old listeners go first, because a reused row would otherwise also fire the handlers of the lines
// it showed before. An empty action leaves the button without listeners, which is how callers
// switch a press off.
void ChatLineViewParts::Wire(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (action) button->onClick.AddListener(std::move(action));
}

engine::Rect ChatLineViewParts::BubbleRect() const { return CanvasRect(_back ? _back->sceneObject() : sceneObject()); }

engine::Rect ChatLineViewParts::CanvasRect(const engine::SceneObject* o) {
  auto* rt = o ? engine::RectTransform::Of(o) : nullptr;
  if (!rt) return {};
  // On the canvas (y up), so the menu can be placed next to it wherever the list scrolled.
  const auto c = rt->worldCorners();
  // Corners 0 and 2 are opposite ones, lower left and upper right. With (10, 20) and (110, 60) the
  // result is x 10, y 20, width 100, height 40. An object without a rect transform gives the empty
  // rectangle above.
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

engine::Text* ChatLineViewParts::namePart() const {
  // The widget's inner text wins while it has one; otherwise the plain name part is returned,
  // which may be null.
  if (_nameWithInfo)
    if (engine::Text* shown = _nameWithInfo->nameText()) return shown;
  return _name;
}

void ChatLineViewParts::ShowNameWithInfo(const ShortProfile* profile, bool withClanEmblem) {
  // A child's own component may be made after the row's.
  FindNameWithInfo();
  // Both forms of the name are hidden, as either may still show the sender of an earlier line.
  if (!profile) {
    SetShown(_nameWithInfo, false);
    SetShown(_name, false);
    return;
  }
  if (_nameWithInfo) {
    SetShown(_nameWithInfo, true);
    const NameWithIconsData data = withClanEmblem ? profile->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0)
                                                  : profile->GetNameWithIconsData(IconSize::Small, 0);
    // A profile with an empty name hides the widget, which was shown just above, so no icons or
    // medals stand there without a name.
    if (data.name.empty()) SetShown(_nameWithInfo, false);
    else _nameWithInfo->SetNameWithAdditionInfo(data, &profile->achievementMedals);
    return;
  }
  if (!_name) return;
  SetShown(_name, !profile->firstName.empty());
  _name->SetText(profile->firstName);
}

void ChatLineViewParts::ShowPlainName(const std::string& name) {
  FindNameWithInfo();
  if (_nameWithInfo) {
    SetShown(_nameWithInfo, !name.empty());
    // Only the text is known here, so the name goes without icons and the medals are passed as
    // null.
    if (!name.empty()) _nameWithInfo->SetNameWithAdditionInfo(NameWithIconsData(name, nullptr, 0), nullptr);
    return;
  }
  if (!_name) return;
  SetShown(_name, !name.empty());
  _name->SetText(name);
}

// ---- The text bubble base

void ChatMessageViewBase::OnCreated() {
  ChatLineViewParts::OnCreated();
  FindBackgroundGradient();
  // The fallback to the gradient on the bubble's picture is tried once, at creation.
  if (!_backgroundGradient && _back) _backgroundGradient = _back->sceneObject()->FindComponent<engine::UiGradient>();
}

void ChatMessageViewBase::FindBackgroundGradient() {
  _gradientParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // This overwrites the field even when nothing is found, which would drop the gradient taken from
  // the bubble's picture. SetBackgroundColor therefore calls it only while the field is empty.
  _backgroundGradient = _gradientParts._backgroundGradient;
}

// The result may be null, for an own line without a signed-in profile or a record without a user,
// so callers check it before use. It reads _isMe and _data, which must be set first.
const ShortProfile* ChatMessageViewBase::LooksOf() const {
  if (_isMe) return SignedInProfile();
  return _data ? _data->user.get() : nullptr;
}

void ChatMessageViewBase::SetupData(const LineData& data) {
  BindParts();
  _data = std::dynamic_pointer_cast<ChatReplyMessageDataBase>(data);
  // A record of another kind leaves _data null, and the layers above test that or their own cast
  // before going on.
  if (!_data) return;
  // One template class serves the player's own lines and the others'; the kind tells them apart.
  auto* said = dynamic_cast<ChatMessageData*>(_data.get());
  _isMe = said && said->isOwn();
  // The tint returns to the default for every line, which clears the error colour a failed line
  // left on a reused row. A view with its own tint has to set it after this set-up, as
  // MeChatMessageView does through SetError.
  _currentColor = _defaultBackColor;
  SetNameWithInfo();
  SetBackgroundColor();
}

void ChatMessageViewBase::SetNameWithInfo() {
  // The player's own name goes without the clan emblem; another player's with it.
  ShowNameWithInfo(LooksOf(), !_isMe);
}

void ChatMessageViewBase::SetBackgroundColor() {
  if (!_backgroundGradient) FindBackgroundGradient();
  const ShortProfile* looks = LooksOf();
  const ColorGradient* gradient = looks ? looks->messageColorGradient.get() : nullptr;
  const bool vipSystem = GameConfig::hasInstance() && GameConfig::instance()->vipSystemEnabled();
  if (_backgroundGradient) {
    // A sender's gradient needs three things: it exists, it is not empty and the VIP system is on.
    // In any other case the white gradient is written explicitly, so a reused row loses the
    // previous sender's colours.
    if (gradient && !gradient->IsEmpty() && vipSystem) Util::GradientUtils::SetupGradient(_backgroundGradient, gradient);
    else _backgroundGradient->SetEffectGradient(Util::GradientUtils::WhiteDefaultGradient());
  }
  if (_back) _back->SetColor(_currentColor);
}

void ChatReplyMessageViewBase::OnCreated() {
  ChatMessageViewBase::OnCreated();
  _frameParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ChatReplyMessageViewBase::SetupData(const LineData& data) {
  ChatMessageViewBase::SetupData(data);
  if (!_data) return;
  if (!_frameParts._chatMessageFrameView) _frameParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_frameParts._chatMessageFrameView) SetFrame();
  // A quote only for a line that answers another one that is known.
  if (_chatReplyPanel) {
    // Both conditions are needed: a line can carry the id of the line it answers while that line's
    // record is not there, and then the quote is hidden.
    if (_data->replyId.empty() || !_data->repliedMessageData) _chatReplyPanel->Hide();
    else _chatReplyPanel->ShowReply(_data->repliedMessageData);
  }
  if (_replyScroller) _replyScroller->Initialize([this] { OnReply(); });
}

void ChatReplyMessageViewBase::SetFrame() {
  const ShortProfile* looks = LooksOf();
  const ExpiredGood* frame = looks ? looks->GetActiveItem(Artifact::Type::MessageFrame) : nullptr;
  // No active frame item means the frame is switched off, so one from an earlier line does not
  // stay. Past this point looks cannot be null, because the frame came from it.
  if (!frame) {
    _frameParts._chatMessageFrameView->SetActive(false);
    return;
  }
  _frameParts._chatMessageFrameView->UpdateFrame(frame->id, looks->gender, _isMe);
}

void ChatReplyMessageViewBase::OnReply() {
  // The local copy keeps the record alive through the handler, even if the handler causes this row
  // to be filled with another line.
  auto line = _data;
  if (line && line->onReply) line->onReply(line);
}

// ---- Another player's line

void ChatMessageView::OnCreated() {
  ChatReplyMessageViewBase::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

std::string ChatMessageView::FixBrokenText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // For example "{a}" becomes "{{a}}"; every other character is copied unchanged, byte by byte, so
  // multi-byte text survives.
  for (char c : text) {
    out += c;
    if (c == '{' || c == '}') out += c;
  }
  return out;
}

void ChatMessageView::SetSelected(bool selected) {
  _isSelected = selected;
  if (_back) _back->SetSprite(selected ? _selectedBg : _unSelectedBg);
  // The bubble's button is off while the line is selected, so a second press does not ask for the
  // menu again.
  if (_msgButton) _msgButton->SetInteractable(!selected);
}

void ChatMessageView::SetupData(const LineData& data) {
  ChatReplyMessageViewBase::SetupData(data);
  auto line = std::dynamic_pointer_cast<ChatMessageData>(data);
  if (!line) return;
  // Selection is read from the record, not left as it was, because the row may have shown a
  // selected line before.
  SetSelected(line->isSelected);
  _lang = line->lang;
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line->user);
  });
  auto self = weak<ChatMessageView>();
  Wire(_msgButton, [self, line] {
    ChatMessageView* view = self.get();
    if (!view) return;
    // The row is marked before the handler runs, so a handler that clears the selection has the
    // last word. The record's own flag is not touched here.
    view->SetSelected(true);
    if (line->onMsgPressed) line->onMsgPressed(view->BubbleRect(), line);
  });
  ShowAvatar(line->user);
  // The player's own first name followed by "," is highlighted once; the text stays as typed.
  // Only a line with a mention needs markup: the others are plain text in the line's colour.
  const Profile* me = SignedInProfile();
  // With the first name "Lia", the text "Lia, hello" counts as a mention and "Lia hello" does not,
  // since the comma is part of the search. An empty first name is ruled out, as it would make any
  // comma a mention.
  const bool mentioned = me && !me->firstName.empty() && line->text.find(me->firstName + ",") != std::string::npos;
  auto showDisplay = [&](const std::string& color) {
    _text->SetColor(ParsedColor(color));
    if (mentioned) _text->SetMarkup(Utils::TextUtils::MentionUserInChat(line->text, me->firstName, ","));
    else _text->SetText(line->text);
  };
  // Both translation parts start hidden and the branches below show what they need. The check of
  // the text part after them also covers showDisplay, which uses it without a test.
  SetShown(_translatedText, false);
  SetShown(_translationBadge, false);
  if (!_text) return;
  // A silent translation is tested first, so it replaces the text with neither badge nor original,
  // even when automatic translation is on.
  if (line->translationStatus == MessageTranslationStatus::TranslatedSilently) {
    _text->SetText(line->translatedText);
    return;
  }
  if (line->isAutoTranslationOn) {
    // With automatic translation on there is one text: the original until the status is
    // Translated, then the translation. The badge shows for any status but Original.
    _text->SetText(line->translationStatus == MessageTranslationStatus::Translated ? line->translatedText : line->text);
    if (_translationBadge) {
      _translationBadge->SetStatus(line->translationStatus);
      SetShown(_translationBadge, line->translationStatus != MessageTranslationStatus::Original);
    }
    return;
  }
  if (line->translationStatus == MessageTranslationStatus::Translated) {
    // Here both texts are visible: the original moves to the paler _colorOrigin and the
    // translation takes the normal message colour. Without a part for the translation only the
    // original is seen.
    showDisplay(_colorOrigin);
    if (_translatedText) {
      SetShown(_translatedText, true);
      _translatedText->SetColor(ParsedColor(_colorMsg));
      _translatedText->SetText(line->translatedText);
    }
    return;
  }
  showDisplay(_colorMsg);
}

// ---- The player's own line

void MeChatMessageView::SetupData(const LineData& data) {
  _localData = std::dynamic_pointer_cast<ChatMessageData>(data);
  ChatReplyMessageViewBase::SetupData(data);
  if (!_localData) return;
  if (_text) _text->SetText(_localData->text);
  // This comes after the base set-up, which resets the tint and puts the reply action on the
  // scroller; SetError may override both.
  SetError(_localData->isError);
}

void MeChatMessageView::SetError(bool isError) {
  _currentColor = isError ? _errorBackColor : _defaultBackColor;
  if (_back) _back->SetColor(_currentColor);
  SetShown(_errorIc, isError);
  // An own line reacts to presses only while it is marked as failed.
  if (_msgButton) _msgButton->SetInteractable(isError);
  auto line = _localData;
  if (isError) {
    // A failed line cannot be answered; a press offers retry and delete.
    if (_replyScroller) _replyScroller->Initialize(nullptr);
    auto self = weak<MeChatMessageView>();
    Wire(_msgButton, [self, line] {
      MeChatMessageView* view = self.get();
      if (view && line && line->onErrorPressed) line->onErrorPressed(view->BubbleRect(), line);
    });
  } else {
    Wire(_msgButton, nullptr);
  }
}

// Reads the icon's state in the scene, not the record, so it tells what the row shows.
bool MeChatMessageView::isErrorShown() const { return _errorIc && _errorIc->isActive(); }

// ---- Stickers and images

void ChatMessageStickerView::OnCreated() {
  ChatReplyMessageViewBase::OnCreated();
  if (dynamic_cast<ChatStickerReplyMessageView*>(this)) _answerParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ChatMessageStickerView::SetupData(const LineData& data) {
  ChatReplyMessageViewBase::SetupData(data);
  auto line = std::dynamic_pointer_cast<ChatMessageData>(data);
  if (!line) return;
  const std::string url = MessageStickersController::GetStickerImageUrl(std::to_string(line->stickerId));
  if (_picture && !url.empty()) _picture->Load(url, 0.3f);
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line->user);
  });
  // A sticker answer takes presses on its own part; the other sticker lines on the bubble's.
  const bool answer = dynamic_cast<ChatStickerReplyMessageView*>(this) != nullptr;
  // The answer's button is searched for again while it is missing, since it may not have existed
  // when the row was created.
  if (answer && !_answerParts._stickerMsgButton) _answerParts.BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::Button* answerButton = _answerParts._stickerMsgButton;
  // An answer row that has its own button uses it; every other case, including an answer without
  // that button, uses the bubble's.
  engine::Button* press = answer && answerButton ? answerButton : _msgButton.get();
  auto self = weak<ChatMessageStickerView>();
  // The button not chosen is cleared, so one press cannot be handled twice. For a plain sticker
  // row that button is null and Wire returns at once.
  Wire(press == _msgButton ? answerButton : _msgButton.get(), nullptr);
  Wire(press, [self, line] {
    ChatMessageStickerView* view = self.get();
    if (!view || !line->onMsgPressed) return;
    // The menu opens next to the sticker.
    line->onMsgPressed(view->_picture ? CanvasRect(view->_picture->sceneObject()) : view->BubbleRect(), line);
  });
  // An own sticker line loads no avatar.
  if (!_isMe) ShowAvatar(line->user);
}

void ChatMessageImageView::SetupData(const LineData& data) {
  ChatReplyMessageViewBase::SetupData(data);
  auto line = std::dynamic_pointer_cast<ChatMessageData>(data);
  // A record without an image stops here, so the handler and the preview below can read the image
  // without a check.
  if (!line || !line->attachment.image) return;
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line->user);
  });
  // The flag is copied so the handler needs no reference to the row. For an own line the user id
  // is asked for at the press, not stored now.
  const bool isMe = _isMe;
  Wire(_pictureButton, [line, isMe] {
    if (line->onImagePressed) line->onImagePressed(line->attachment.image->urlFull, isMe ? SignedInUserId() : line->senderId());
  });
  if (!_isMe) ShowAvatar(line->user);
  if (_picture) _picture->Load(line->attachment.image->urlPreview, 0.3f);
}

void ChatMessageImageTechView::OnCreated() {
  // The shared parts are bound by the base and this class's own parts right after it, as the two
  // sets are declared separately.
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void ChatMessageImageTechView::SetupData(const LineData& data) {
  auto line = std::dynamic_pointer_cast<ChatImageTechMessageData>(data);
  if (!line) return;
  // The upload and error groups take opposite values, so a reused row that goes from failed to
  // uploading switches both.
  SetShown(_uploadElements, !line->isError);
  SetShown(_errorElements, line->isError);
  if (!_uploadSpinner) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The spinner is started only for an upload in progress; a failed one shows the error group
  // instead.
  if (_uploadSpinner && !line->isError) _uploadSpinner->ShowImmediate();
}

// The concrete row classes are registered and the shared bases are not. The answer and own forms
// need entries of their own although they add no code: the sticker set-up recognises an answer by
// its class.
[[maybe_unused]] const bool kChatLineViewsRegistered = [] {
  engine::ComponentRegistry::Register<ChatMessageView>("ChatMessageView");
  engine::ComponentRegistry::Register<MeChatMessageView>("MeChatMessageView");
  engine::ComponentRegistry::Register<ChatMessageStickerView>("ChatMessageStickerView");
  engine::ComponentRegistry::Register<ChatMessageImageView>("ChatMessageImageView");
  engine::ComponentRegistry::Register<ChatMessageImageTechView>("ChatMessageImageTechView");
  engine::ComponentRegistry::Register<MeChatMessageStickerView>("MeChatMessageStickerView");
  engine::ComponentRegistry::Register<MeChatMessageImageView>("MeChatMessageImageView");
  engine::ComponentRegistry::Register<ChatStickerReplyMessageView>("ChatStickerReplyMessageView");
  engine::ComponentRegistry::Register<ChatImageReplyMessageView>("ChatImageReplyMessageView");
  return true;
}();

}  // namespace Vorl::Chat
