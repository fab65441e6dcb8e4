#pragma once
// The pieces of a truth-or-dare chat line's body that only truth or dare uses: a typed answer, a
// picture with the task's text, and the player's icon (with its frame and hat) with the task's
// text. Each comes from the chat's shared parts pool and drops what it showed when given back.
#include <memory>
#include <string>

#include "room/chat/ChatMessageParts.h"

namespace engine {
class LayoutGroup;
class Text;
}  // namespace engine

namespace Vorl {
class ShortProfile;
namespace Widgets {
class PlayerIcon;
}
}  // namespace Vorl

namespace Vorl::ToD {

// The player's answer in words, as typed.
class ToDAnswerMessagePart : public Chat::BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::string& text);
  void Reset() override;
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  VORL_PART_OR_OWN(engine::Text, _text);
};

// The text's column keeps its own top padding; a part that sets another puts it back at its reset.
class ToDTextLayoutPadding {
 public:
  void Bind(engine::LayoutGroup* layout) { _layout = layout; }
  // -1 leaves the padding as it is.
  void Set(float padding, bool rememberOnce);
  void Restore(bool forget);
  float defaultTextTopPadding = -1;

 private:
  engine::LayoutGroup* _layout = nullptr;
};

class ToDImageWithTextMessagePart : public Chat::BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::string& imageUrl, const std::string& text, float textTopPadding);
  void Reset() override;
  std::string shownText() const;
  const std::string& imageUrl() const { return _imageUrl; }
  float defaultTextTopPadding() const { return _padding.defaultTextTopPadding; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutGroup, _textLayout);
  ToDTextLayoutPadding _padding;
  std::string _imageUrl;
};

class ToDPlayerIconWithTextMessagePart : public Chat::BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::shared_ptr<ShortProfile>& profile, const std::string& text, float textTopPadding);
  void Reset() override;
  std::string shownText() const;
  uint64_t shownUserId() const { return _userId; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutGroup, _textLayout);
  ToDTextLayoutPadding _padding;
  uint64_t _userId = 0;
};

}  // namespace Vorl::ToD
