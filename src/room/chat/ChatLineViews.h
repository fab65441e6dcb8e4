#pragma once
// The row views of the chat list, one per line kind (the template's kind is the record's type).
// A view never changes the chat: every press goes back through the handler the chat view put on
// the record. Views are reused as the list scrolls, so every set-up wires its buttons afresh and
// shows or hides every part explicitly. Players' and the server's texts are shown plain; our
// own styling only through the escaping formatter.
#include <memory>
#include <string>

#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
class UiGradient;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class ShortProfile;
}
namespace Vorl::UI {
class LoadingSpinner;
}
namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}

namespace Vorl::Chat {

class ChatMessageData;
class ChatMessageFrameView;
class ChatMessageReplyPanel;
class ChatReplyMessageDataBase;
class MessageReplyScroller;
class MessageTranslationBadge;

using LineData = std::shared_ptr<Widgets::AScrollElementData>;

// The parts every bubble view may carry, found by their names under the row.
class ChatLineViewParts : public Widgets::ChatMessageWidgetBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The line's text as the row shows it.
  engine::Text* textPart() const { return _text; }
  // The sender's name as the row shows it (inside the name-with-medals widget where there is one).
  engine::Text* namePart() const;
  Widgets::NameWithAdditionInfo* nameWithInfo() const { return _nameWithInfo; }

 protected:
  void OnCreated() override;
  void BindParts();
  void ShowAvatar(const std::shared_ptr<ShortProfile>& user);
  // The player's name with icons (and clan emblem) at the small size, and the medals; the plain
  // name when the row has no name-with-medals widget; the row's name hidden without a player.
  void ShowNameWithInfo(const ShortProfile* profile, bool withClanEmblem);
  // A name known only as text (a gift line without the sender's card).
  void ShowPlainName(const std::string& name);
  static void Wire(engine::Button* button, std::function<void()> action);
  engine::Rect BubbleRect() const;
  // An object's rectangle on the canvas (y up), where the line's menu is placed beside it.
  static engine::Rect CanvasRect(const engine::SceneObject* object);

  // The name-with-medals widget: the row's "_nameWithInfo" unless a row names its own.
  void FindNameWithInfo();

  VORL_OPTIONAL_PART(engine::Text, _name);
  Widgets::NameWithAdditionInfo* _nameWithInfo = nullptr;
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_OPTIONAL_PART(engine::Image, _back);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Button, _avatarButton);
  VORL_OPTIONAL_PART(engine::Button, _msgButton);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _picture);
  VORL_OPTIONAL_PART(engine::Button, _pictureButton);
  VORL_DECLARED_OPTIONAL_PART(ChatMessageReplyPanel, _chatReplyPanel);
  VORL_DECLARED_OPTIONAL_PART(MessageReplyScroller, _replyScroller);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorIc);
  int _bindPasses = 0;

 private:
  // Looked for alone, again while it is missing, whenever a name is shown.
  struct NameParts : ::Vorl::UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameWithInfo);
  } _nameParts;
};

// The common part of text bubbles: the sender's name with icons and medals, and the bubble's
// tint and message-colour gradient (the player's own for an own line, else the sender's).
class ChatMessageViewBase : public ChatLineViewParts {
 public:
  bool _isMe = false;
  engine::Color _defaultBackColor = engine::Color::white();
  void SetupData(const LineData& data) override;
  const std::shared_ptr<ChatReplyMessageDataBase>& data() const { return _data; }
  // The gradient drawn over the bubble, for a look at what a line shows.
  engine::UiGradient* backgroundGradient() const { return _backgroundGradient; }

 protected:
  void OnCreated() override;
  void SetNameWithInfo();
  void SetBackgroundColor();
  // Whose looks the bubble wears: the signed-in player's for an own line, else the sender's.
  const ShortProfile* LooksOf() const;
  // The bubble's gradient: the row's "_backgroundGradient", else the one on the bubble's picture.
  void FindBackgroundGradient();
  struct GradientParts : ::Vorl::UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::UiGradient, _backgroundGradient);
  } _gradientParts;
  engine::UiGradient* _backgroundGradient = nullptr;
  engine::Color _currentColor = engine::Color::white();
  std::shared_ptr<ChatReplyMessageDataBase> _data;
};

// Adds the message frame, the quote of the answered line and swipe to reply.
class ChatReplyMessageViewBase : public ChatMessageViewBase {
 public:
  void SetupData(const LineData& data) override;
  ChatMessageFrameView* frameView() const { return _frameParts._chatMessageFrameView; }

 protected:
  void OnCreated() override;
  void SetFrame();
  void OnReply();
  // The frame, looked for again at each set-up while it is missing.
  struct FrameParts : ::Vorl::UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(ChatMessageFrameView, _chatMessageFrameView);
  } _frameParts;
};

// Another player's text line.
class ChatMessageView : public ChatReplyMessageViewBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  std::string _colorMsg = "#1c1c1c";
  std::string _colorOrigin = "#D9D9D9";
  // The bubble's two sprites: as drawn, and while the line's menu is open.
  std::string _unSelectedBg = "Sprites/chat_bubble.png";
  std::string _selectedBg = "Sprites/chat_bubble_selected.png";
  void SetupData(const LineData& data) override;
  void SetSelected(bool selected);
  bool isSelected() const { return _isSelected; }
  const std::string& lang() const { return _lang; }
  engine::Rect backRect() const { return BubbleRect(); }
  // Doubles every brace, so a text with "{" or "}" reads as typed where braces are placeholders.
  static std::string FixBrokenText(const std::string& text);

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _translatedText);
  VORL_DECLARED_OPTIONAL_PART(MessageTranslationBadge, _translationBadge);
  std::string _lang;
  bool _isSelected = false;
};

// The player's own text line, with its failed-send state.
class MeChatMessageView : public ChatReplyMessageViewBase {
 public:
  engine::Color _errorBackColor{1.0f, 0.82f, 0.86f, 1};
  void SetupData(const LineData& data) override;
  void SetError(bool isError);
  bool isErrorShown() const;

 private:
  std::shared_ptr<ChatMessageData> _localData;
};

// Sticker and image lines, the player's own (`_isMe`) and others', with or without a quote.
class ChatMessageStickerView : public ChatReplyMessageViewBase {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;
  // The press on the sticker: a sticker answer's own part where its template has one, looked
  // for in an answer's row only.
  struct AnswerParts : ::Vorl::UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::Button, _stickerMsgButton);
  } _answerParts;
};
class ChatMessageImageView : public ChatReplyMessageViewBase {
 public:
  void SetupData(const LineData& data) override;
};

// The named forms of the sticker and image rows: the player's own, and answers with a quote.
class MeChatMessageStickerView : public ChatMessageStickerView {};
class MeChatMessageImageView : public ChatMessageImageView {};
class ChatStickerReplyMessageView : public ChatMessageStickerView {};
class ChatImageReplyMessageView : public ChatMessageImageView {};

// The image upload placeholder: in progress or failed.
class ChatMessageImageTechView : public ChatLineViewParts, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const LineData& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _uploadElements);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorElements);
  VORL_DECLARED_OPTIONAL_PART(UI::LoadingSpinner, _uploadSpinner);
};

}  // namespace Vorl::Chat
