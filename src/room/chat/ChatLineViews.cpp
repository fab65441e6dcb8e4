#include "room/chat/ChatLineViews.h"

#include "core/utils/text/TextUtils.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/chat/ChatMessageDataBase.h"
#include "room/chat/ChatMessageReplyPanel.h"
#include "room/chat/MessageTranslationBadge.h"
#include "room/extras/MessageStickersController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::Chat {

using UI::Dialogs::SetShown;

namespace {
bool InBlackList(uint64_t userId) {
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && userId != 0 && stats->blackList().IsPlayerInBlackList(userId);
}

engine::Color ParsedColor(const std::string& html) { return engine::Color::ParseHtml(html).value_or(engine::Color::black()); }
}  // namespace

// ---- Shared parts

void ChatLineViewParts::OnCreated() {
  Widgets::ChatMessageWidgetBase::OnCreated();
  BindParts();
}

void ChatLineViewParts::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_name, "_name");
  parts.BindOptional(_text, "_text");
  parts.BindOptional(_back, "_back");
  parts.BindOptional(_avatar, "_avatar");
  parts.BindOptional(_avatarButton, "_avatarButton");
  parts.BindOptional(_msgButton, "_msgButton");
  parts.BindOptional(_picture, "_picture");
  parts.BindOptional(_pictureButton, "_pictureButton");
  parts.BindOptional(_chatReplyPanel, "_chatReplyPanel");
  parts.BindOptional(_replyScroller, "_replyScroller");
  parts.BindOptional(_errorIc, "_errorIc");
}

void ChatLineViewParts::ShowAvatar(const std::shared_ptr<ShortProfile>& user) {
  if (!_avatar) return;
  if (!user) {
    _avatar->Reset();
    return;
  }
  // A blacklisted sender keeps the text but shows no photo.
  _avatar->LoadAvatar(user->photo, InBlackList(user->userId));
}

void ChatLineViewParts::Wire(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (action) button->onClick.AddListener(std::move(action));
}

engine::Rect ChatLineViewParts::BubbleRect() const {
  engine::SceneObject* o = _back ? _back->sceneObject() : sceneObject();
  auto* rt = engine::RectTransform::Of(o);
  if (!rt) return {};
  // On the canvas (y up), so the menu can be placed next to it wherever the list scrolled.
  const auto c = rt->GetWorldCorners();
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// ---- The text bubble base

void ChatReplyMessageViewBase::SetupData(const LineData& data) {
  BindParts();
  _data = std::dynamic_pointer_cast<ChatReplyMessageDataBase>(data);
  if (!_data) return;
  // One template class serves the player's own lines and the others'; the kind tells them apart.
  auto* said = dynamic_cast<ChatMessageData*>(_data.get());
  _isMe = said && said->isOwn();
  _currentColor = _defaultBackColor;
  const Profile* me = SignedInProfile();
  const std::string name = _isMe ? (me ? me->firstName : std::string()) : (_data->user ? _data->user->firstName : std::string());
  if (_name) {
    SetShown(_name, !name.empty());
    _name->SetText(name);
  }
  if (_back) _back->SetColor(_currentColor);
  // A quote only for a line that answers another one that is known.
  if (_chatReplyPanel) {
    if (_data->replyId.empty() || !_data->repliedMessageData) _chatReplyPanel->Hide();
    else _chatReplyPanel->ShowReply(_data->repliedMessageData);
  }
  if (_replyScroller) _replyScroller->Initialize([this] { OnReply(); });
}

void ChatReplyMessageViewBase::OnReply() {
  auto line = _data;
  if (line && line->onReply) line->onReply(line);
}

// ---- Another player's line

void ChatMessageView::OnCreated() {
  ChatReplyMessageViewBase::OnCreated();
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_translatedText, "_translatedText");
  parts.BindOptional(_translationBadge, "_translationBadge");
}

std::string ChatMessageView::FixBrokenText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '{' || c == '}') out += c;
  }
  return out;
}

void ChatMessageView::SetSelected(bool selected) {
  _isSelected = selected;
  if (_back) _back->SetColor(selected ? engine::Color{0.86f, 0.93f, 1.0f, 1} : _currentColor);
  if (_msgButton) _msgButton->SetInteractable(!selected);
}

void ChatMessageView::SetupData(const LineData& data) {
  ChatReplyMessageViewBase::SetupData(data);
  auto line = std::dynamic_pointer_cast<ChatMessageData>(data);
  if (!line) return;
  SetSelected(line->isSelected);
  _lang = line->lang;
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line->user);
  });
  auto self = weak<ChatMessageView>();
  Wire(_msgButton, [self, line] {
    ChatMessageView* view = self.get();
    if (!view) return;
    view->SetSelected(true);
    if (line->onMsgPressed) line->onMsgPressed(view->BubbleRect(), line);
  });
  ShowAvatar(line->user);
  // The player's own first name followed by "," is highlighted once; the text stays as typed.
  // Only a line with a mention needs markup: the others are plain text in the line's colour.
  const Profile* me = SignedInProfile();
  const bool mentioned = me && !me->firstName.empty() && line->text.find(me->firstName + ",") != std::string::npos;
  auto showDisplay = [&](const std::string& color) {
    _text->SetColor(ParsedColor(color));
    if (mentioned) _text->SetMarkup(Utils::TextUtils::MentionUserInChat(line->text, me->firstName, ","));
    else _text->SetText(line->text);
  };
  SetShown(_translatedText, false);
  SetShown(_translationBadge, false);
  if (!_text) return;
  if (line->translationStatus == MessageTranslationStatus::TranslatedSilently) {
    _text->SetText(line->translatedText);
    return;
  }
  if (line->isAutoTranslationOn) {
    _text->SetText(line->translationStatus == MessageTranslationStatus::Translated ? line->translatedText : line->text);
    if (_translationBadge) {
      _translationBadge->SetStatus(line->translationStatus);
      SetShown(_translationBadge, line->translationStatus != MessageTranslationStatus::Original);
    }
    return;
  }
  if (line->translationStatus == MessageTranslationStatus::Translated) {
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
  SetError(_localData->isError);
}

void MeChatMessageView::SetError(bool isError) {
  _currentColor = isError ? _errorBackColor : _defaultBackColor;
  if (_back) _back->SetColor(_currentColor);
  SetShown(_errorIc, isError);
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

bool MeChatMessageView::isErrorShown() const { return _errorIc && _errorIc->isActive(); }

// ---- Stickers and images

void ChatMessageStickerView::SetupData(const LineData& data) {
  ChatReplyMessageViewBase::SetupData(data);
  auto line = std::dynamic_pointer_cast<ChatMessageData>(data);
  if (!line) return;
  const std::string url = MessageStickersController::GetStickerImageUrl(std::to_string(line->stickerId));
  if (_picture && !url.empty()) _picture->Load(url, 0.3f);
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line->user);
  });
  auto self = weak<ChatMessageStickerView>();
  Wire(_msgButton, [self, line] {
    if (ChatMessageStickerView* view = self.get(); view && line->onMsgPressed) line->onMsgPressed(view->BubbleRect(), line);
  });
  if (!_isMe) ShowAvatar(line->user);
}

void ChatMessageImageView::SetupData(const LineData& data) {
  ChatReplyMessageViewBase::SetupData(data);
  auto line = std::dynamic_pointer_cast<ChatMessageData>(data);
  if (!line || !line->attachment.image) return;
  Wire(_avatarButton, [line] {
    if (line->onAvatarPressed) line->onAvatarPressed(line->user);
  });
  const bool isMe = _isMe;
  Wire(_pictureButton, [line, isMe] {
    if (line->onImagePressed) line->onImagePressed(line->attachment.image->urlFull, isMe ? SignedInUserId() : line->senderId());
  });
  if (!_isMe) ShowAvatar(line->user);
  if (_picture) _picture->Load(line->attachment.image->urlPreview, 0.3f);
}

void ChatMessageImageTechView::OnCreated() {
  ChatLineViewParts::OnCreated();
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_uploadElements, "_uploadElements");
  parts.BindOptional(_errorElements, "_errorElements");
}

void ChatMessageImageTechView::SetupData(const LineData& data) {
  auto line = std::dynamic_pointer_cast<ChatImageTechMessageData>(data);
  if (!line) return;
  SetShown(_uploadElements, !line->isError);
  SetShown(_errorElements, line->isError);
}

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
