#pragma once
// The preview of an answered line: above the input bar while the player writes an answer, and
// inside a bubble that answers another line. Also the swipe that answers a line.
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Chat {

class ChatReplyMessageDataBase;

// A text preview: the sender's first name and the line.
class ChatReplyView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Show(const std::string& userName, const std::string& messageText);
  void Hide();
  std::string shownName() const;
  std::string shownMessage() const;

 protected:
  void OnCreated() override;
  void BindParts();
  VORL_OPTIONAL_PART(engine::Text, _userName);
  VORL_OPTIONAL_PART(engine::Text, _message);
};

// The preview with a picture (a sticker, an image, a gift).
class ChatReplyViewWithImage : public ChatReplyView {
 public:
  void Show(const std::string& userName, const std::string& messageText, const std::string& imageUrl);
  const std::string& imageUrl() const { return _imageUrl; }
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);

 private:
  std::string _imageUrl;
};

class ChatMessageReplyPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void ShowReply(const std::shared_ptr<ChatReplyMessageDataBase>& line);
  void Hide();
  void OnReplyPressed();
  const std::shared_ptr<ChatReplyMessageDataBase>& data() const { return _data; }
  bool isShown() const { return sceneObject()->isActive(); }
  ChatReplyView* textView() const { return _chatReplyView; }
  ChatReplyViewWithImage* imageView() const { return _chatReplyViewWithImage; }

 protected:
  void OnCreated() override;
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(ChatReplyView, _chatReplyView);
  VORL_DECLARED_OPTIONAL_PART(ChatReplyViewWithImage, _chatReplyViewWithImage);
  // The panel itself is the quote's button: a press goes to the quoted message.
  VORL_BUTTON_OR_OWN(_replyButton, OnReplyPressed());
  std::shared_ptr<ChatReplyMessageDataBase> _data;
};

// The panel above the input bar; it follows the keyboard.
class ChatKeyboardMessageReplyPanel : public ChatMessageReplyPanel {
 public:
  float _openedSize = 70;
  float _closedSize = 65;
  float _sendButtonOffset = 55;
  float _stretchOffset = 14;
  // `keyboardSize` and `anchorPos` are the input field's size; the panel sits above its height.
  void SetAnchorsBasedOnKeyboard(bool isKeyboardOpened, bool isSendButtonActive, engine::Vector2 keyboardSize);
  void OnKeyboardSizeChanged(engine::Vector2 anchorPos);
  // The panel's side margins and its height above the bottom, for the open or closed keyboard.
  float leftOffset = 0;
  float rightOffset = 0;
  float anchorY = 0;
};

// Swipe sideways on a line to answer it; a mostly vertical drag scrolls the list. The line's
// content follows the finger up to half its width; past the reply point the reply arrow shows,
// and a release there answers the line. The content eases back either way.
class MessageReplyScroller : public Widgets::TransparentDragBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  float _tweenDuration = 0.1f;
  float _maxReplyScrollBorderDivider = 2;
  float _minXMove = 0.3f;
  void Initialize(std::function<void()> onReply);
  bool isReplyEnabled() const { return _enabledReply; }
  // The reply arrow is showing (or growing to show).
  bool isReplyIconShown() const { return _iconTarget > 0; }

 protected:
  void OnCreated() override;
  void Start() override;
  bool OnBeginDragImpl(engine::PointerInput& e) override;
  bool OnDragImpl(engine::PointerInput& e) override;
  bool OnEndDragImpl(engine::PointerInput& e) override;

 private:
  void BindParts();
  // The borders along x, from where the content rests and its width.
  void MeasureBorders();
  void ScaleIcon(float to);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _replyIcon);
  // The content that follows the finger: "_replyScrollPlaceholder", or the scroller itself.
  VORL_DECLARED_PART_OR_OWN(engine::RectTransform, _replyScrollPlaceholder);
  std::function<void()> _onReply;
  bool _enabledReply = false;
  float _beginDragPos = 0;
  float _maxScrollBorder = 0;
  float _replyPoint = 0;
  float _iconTarget = 0;
  engine::Tween _iconTween;
  engine::Tween _backTween;
};

}  // namespace Vorl::Chat
