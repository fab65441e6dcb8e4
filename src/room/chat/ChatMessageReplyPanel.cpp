/*
 * Shows a short quote of the chat line being answered and turns a sideways drag of a row into a
 * reply. ShowReply keeps the line and fills the plain or the picture preview by its kind;
 * OnReplyPressed hands the kept line to that line's own callback. The scroller works apart from
 * the panel: a drag begins by measuring the row's borders, its moves shift the row within them,
 * and its end calls back if the row got far enough. Parts are bound on demand, as a call may come
 * before OnCreated.
 */
#include "room/chat/ChatMessageReplyPanel.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "room/extras/MessageStickersController.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Chat {

VORL_PART_BINDING(ChatReplyView);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(ChatReplyViewWithImage);

namespace {
std::string FirstName(const std::shared_ptr<Profile>& user) { return user ? user->firstName : std::string(); }
std::string Localized(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
}  // namespace

// ---- Preview views

void ChatReplyView::OnCreated() { BindParts(); }

void ChatReplyView::BindParts() {
  if (_userName && _message) return;
  engine::TemplateParts parts(sceneObject());
  // The kind with a picture declares its picture too.
  BindDeclaredParts(parts);
}

void ChatReplyView::Show(const std::string& userName, const std::string& messageText) {
  BindParts();
  // Both are what players typed.
  if (_userName) _userName->SetText(userName);
  if (_message) _message->SetText(messageText);
  sceneObject()->SetActive(true);
}

void ChatReplyView::Hide() { sceneObject()->SetActive(false); }
std::string ChatReplyView::shownName() const { return _userName ? _userName->text() : std::string(); }
std::string ChatReplyView::shownMessage() const { return _message ? _message->text() : std::string(); }

void ChatReplyViewWithImage::Show(const std::string& userName, const std::string& messageText, const std::string& imageUrl) {
  // The picture is loaded before the base Show would bind the parts, so they are bound here first.
  BindParts();
  _imageUrl = imageUrl;
  if (_image) _image->Load(imageUrl, 0.3f);
  ChatReplyView::Show(userName, messageText);
}

// ---- The panel

void ChatMessageReplyPanel::OnCreated() {
  BindParts();
  // A line may have been set before OnCreated runs; hiding then would take down a quote already
  // asked for.
  if (!_data) sceneObject()->SetActive(false);
}

void ChatMessageReplyPanel::BindParts() {
  if (_chatReplyView) return;
  engine::TemplateParts parts(sceneObject());
  // Bound again while the quote's view is missing; the declared button still listens once.
  BindDeclaredParts(parts);
}

void ChatMessageReplyPanel::ShowReply(const std::shared_ptr<ChatReplyMessageDataBase>& line) {
  BindParts();
  // Both go first, because the new line may use the other view and the old preview would stay up
  // beside it.
  if (_chatReplyView) _chatReplyView->Hide();
  if (_chatReplyViewWithImage) _chatReplyViewWithImage->Hide();
  _data = line;
  if (!line) return;
  const std::string kind = line->type();
  auto* text = dynamic_cast<ChatMessageData*>(line.get());
  auto* gift = dynamic_cast<GiftProfileMessageData*>(line.get());
  // The order of the tests counts: a line of the two plain kinds shows its text even if it carries
  // an image.
  if (text && (kind == ChatMessageDataType::ChatMessage || kind == ChatMessageDataType::ChatMeMessage)) {
    if (_chatReplyView) _chatReplyView->Show(FirstName(line->user), text->text);
  } else if (text && text->stickerId != 0 &&
             (kind == ChatMessageDataType::ChatStickerMessage || kind == ChatMessageDataType::ChatMeStickerMessage ||
              kind == ChatMessageDataType::ChatStickerReplyMessage || kind == ChatMessageDataType::ChatMeStickerReplyMessage)) {
    // A sticker id of 0 means none, and such a line goes on to the image test. The localized word
    // takes the place of the message text.
    if (_chatReplyViewWithImage)
      _chatReplyViewWithImage->Show(FirstName(line->user), Localized("ostrel_message_stickers_last_message", "Sticker"),
                                    MessageStickersController::GetStickerImageUrl(std::to_string(text->stickerId)));
  } else if (text && text->hasImage()) {
    if (_chatReplyViewWithImage)
      _chatReplyViewWithImage->Show(FirstName(line->user), Localized("ostrel_image", "Image"), text->attachment.image->urlPreview);
  } else if (gift && gift->chatGiftMessageData && kind == ChatMessageDataType::ChatGiftProfileMessage) {
    // The name comes from the gift's own profile, not the line's user. A count of 3 with the text
    // "Rose" reads "x3 Rose".
    const auto& g = *gift->chatGiftMessageData;
    if (_chatReplyViewWithImage)
      _chatReplyViewWithImage->Show(gift->profile ? gift->profile->firstName : std::string(),
                                    "x" + std::to_string(g.count) + " " + g.text, Config::Gifts::GetGiftImageUrl(std::to_string(g.giftId)));
  }
  sceneObject()->SetActive(true);
}

void ChatMessageReplyPanel::Hide() {
  // Rows hide their quote at every binding: an already hidden panel is left alone.
  if (!_data && !sceneObject()->isActive()) return;
  BindParts();
  if (_chatReplyView) _chatReplyView->Hide();
  if (_chatReplyViewWithImage) _chatReplyViewWithImage->Hide();
  _data = nullptr;
  sceneObject()->SetActive(false);
}

void ChatMessageReplyPanel::OnReplyPressed() {
  // Copied so that the line outlives a callback that hides the panel and so clears _data.
  auto line = _data;
  if (line && line->onReplyPressed) line->onReplyPressed(line);
}

void ChatKeyboardMessageReplyPanel::SetAnchorsBasedOnKeyboard(bool isKeyboardOpened, bool isSendButtonActive, engine::Vector2 keyboardSize) {
  // With a _stretchOffset of 10 and a height of 300, an open keyboard gives left -10, right 10 and
  // anchorY 310. Closed, they are 0, 0 and 300, with -_sendButtonOffset on the right while the
  // send button is active.
  const float inputHeight = keyboardSize.y;
  // The template lays the panel out above the bar; these are the margins it reads.
  if (isKeyboardOpened) {
    leftOffset = -_stretchOffset;
    rightOffset = _stretchOffset;
    anchorY = inputHeight + _stretchOffset;
  } else {
    leftOffset = 0;
    rightOffset = isSendButtonActive ? -_sendButtonOffset : 0;
    anchorY = inputHeight;
  }
}

// Follows the height only; the side margins stay as SetAnchorsBasedOnKeyboard left them.
void ChatKeyboardMessageReplyPanel::OnKeyboardSizeChanged(engine::Vector2 anchorPos) { anchorY = anchorPos.y + _stretchOffset; }

// ---- Swipe to reply

void MessageReplyScroller::Initialize(std::function<void()> onReply) {
  const bool on = GameConfig::hasInstance() && GameConfig::instance()->replyChatMessagesEnabled();
  // Has to be read before the next line moves the callback away. With no config or the feature
  // off, the callback is dropped and drags are left to the list.
  _enabledReply = on && onReply;
  _onReply = on ? std::move(onReply) : nullptr;
}

void MessageReplyScroller::OnCreated() { BindParts(); }

void MessageReplyScroller::BindParts() {
  if (_replyScrollPlaceholder) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_replyIcon) _replyIcon->SetLocalScale({0, 0, 1});
}

void MessageReplyScroller::Start() {
  BindParts();
  MeasureBorders();
}

void MessageReplyScroller::MeasureBorders() {
  if (!_replyScrollPlaceholder) return;
  // The current x is taken as the resting place, so the row must be at rest here. Resting at 0
  // with a width of 400 and a divider of 4, the border is 100 and the reply point 90, so a reply
  // does not need the very last units of the pull.
  _beginDragPos = _replyScrollPlaceholder->anchoredPosition().x;
  _maxScrollBorder = _beginDragPos + _replyScrollPlaceholder->width() / _maxReplyScrollBorderDivider;
  _replyPoint = _maxScrollBorder - 10;
}

void MessageReplyScroller::ScaleIcon(float to) {
  // The target is kept apart from the icon's scale, so OnDragImpl starts a tween when the reply
  // point is crossed and not on every move beyond it.
  _iconTarget = to;
  if (!_replyIcon) return;
  _iconTween.Kill();
  _iconTween = engine::Tweens::Scale(_replyIcon, to, _tweenDuration).SetLink(this);
}

bool MessageReplyScroller::OnBeginDragImpl(engine::PointerInput&) {
  BindParts();
  // A row reused for another line may rest elsewhere or be wider than when it started.
  _backTween.Kill(true);
  MeasureBorders();
  // The list keeps its own drag.
  return false;
}

bool MessageReplyScroller::OnDragImpl(engine::PointerInput& e) {
  // A mostly vertical move (or one back to the left) scrolls the list.
  if (!_enabledReply || e.delta.x < _minXMove || std::abs(e.delta.x) < std::abs(e.delta.y)) return false;
  if (!_replyScrollPlaceholder) return true;
  auto p = _replyScrollPlaceholder->anchoredPosition();
  // std::clamp requires that the border not lie below the resting place, so the divider must be
  // positive.
  const float x = std::clamp(p.x + e.delta.x, _beginDragPos, _maxScrollBorder);
  _replyScrollPlaceholder->SetAnchoredPosition({x, p.y});
  if (x >= _replyPoint) {
    if (_iconTarget == 0) ScaleIcon(1);
  } else if (_iconTarget != 0) {
    ScaleIcon(0);
  }
  return true;
}

bool MessageReplyScroller::OnEndDragImpl(engine::PointerInput&) {
  if (!_replyScrollPlaceholder) return false;
  // Read before the tween below starts to move the row back.
  const bool reached = _enabledReply && _replyScrollPlaceholder->anchoredPosition().x >= _replyPoint;
  _backTween.Kill();
  _backTween = engine::Tweens::MoveX(_replyScrollPlaceholder, _beginDragPos, _tweenDuration).SetLink(this);
  ScaleIcon(0);
  // Called last, with the row's return and the icon's shrinking already set up, so neither waits
  // on what the callback does.
  if (reached && _onReply) _onReply();
  return false;
}

// Initialising the flag runs the lambda once at program start; the flag itself is not read.
[[maybe_unused]] const bool kChatReplyPanelRegistered = [] {
  engine::ComponentRegistry::Register<ChatReplyView>("ChatReplyView");
  engine::ComponentRegistry::Register<ChatReplyViewWithImage>("ChatReplyViewWithImage");
  engine::ComponentRegistry::Register<ChatMessageReplyPanel>("ChatMessageReplyPanel");
  engine::ComponentRegistry::Register<ChatKeyboardMessageReplyPanel>("ChatKeyboardMessageReplyPanel");
  engine::ComponentRegistry::Register<MessageReplyScroller>("MessageReplyScroller");
  return true;
}();

}  // namespace Vorl::Chat
