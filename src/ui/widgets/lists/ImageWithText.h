#pragma once
// Pictures and texts shown as they are given: a captioned picture, a text cut to a length, a
// remote picture with a count, a gift with its amount.
#include <cstdint>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {

class ImageWithText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  void Init(const std::string& text);

 protected:
  void OnCreated() override;
};

// A text cut to `_maxCharacterCount` characters: longer ones end in "..".
class CroppedText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  int _maxCharacterCount = 15;
  VORL_PART_OR_OWN(engine::Text, _text);
  void Init(const std::string& text);

 protected:
  void OnCreated() override;
};

class RemoteImageWithCount : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  // The sign under the picture, seen until the picture has come.
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _glyph);
  // Loads the picture (fading in over 0.3 s); the count reads prefix + amount.
  void Init(const std::string& url, int amount, const std::string& prefix);
  // The sign in markup (an emoji code such as ":kick:").
  void ShowSign(const std::string& markup);

 protected:
  void OnCreated() override;
};

class GiftWithText : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(RemoteImageWithCount, _imageWithCount);
  // The gift's picture with "x <amount>", and the text.
  void Init(uint32_t giftId, int amount, const std::string& text);

 protected:
  void OnCreated() override;
};

// One gift-amount choice of the multiple-gift selector, set in the scene.
struct ToggleSelect {
  engine::Toggle* toggle = nullptr;
  int giftsAmount = 0;
  engine::Text* label = nullptr;
  engine::Text* selectedLabel = nullptr;
};

}  // namespace Vorl::Widgets
