#pragma once
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Markup.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"

namespace engine {

class RectTransform;
class Texture;

// Base of the UI handles: a component that drives the QML item of its object's RectTransform.
class UiBehaviour : public Component {
 public:
  RectTransform* rectTransform() const;
  // The Qt item (engine code only; opaque above the engine).
  void* nativeItem() const;

 protected:
  // Makes sure the item can play this handle's part; an item of another kind gets a filling child
  // of the right kind (a code-made object given an Image, say).
  void* EnsureItem(const char* qmlTypeText, const char* className) const;
};

// Something drawn with a colour: panels, images, texts.
class Graphic : public UiBehaviour {
 public:
  Color color() const;
  void SetColor(Color c);
  float alpha() const { return color().a; }
  void SetAlpha(float a);
  // Whether the pointer hits this graphic (click catchers that draw nothing keep it on).
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v);

 protected:
  void OnShown() override;
  void OnHidden() override;
  virtual void ApplyColor();
  mutable bool _colorRead = false;
  mutable Color _color = Color::white();
  bool _raycastTarget = true;
};

enum class TextAlignment { Left, Center, Right };

// A text: plain text shows exactly as it is; markup (engine::Markup, our own texts only) shows
// formatted.
class Text : public Graphic {
 public:
  // Raised with the link id when a tap lands on a <link> span.
  Signal<const std::string&> onLinkClicked;

  // The id of the link drawn at a canvas point (layout units, y up); empty when there is none.
  std::string LinkAt(Vector2 canvasPoint) const;

  // What was set last: the plain text, or the markup as written.
  const std::string& text() const;
  // Shows `plain` as it is: names, chat, server texts and anything else from outside.
  void SetText(const std::string& plain);
  void SetMarkup(const Markup& markup);
  float fontSize() const;
  void SetFontSize(float size);
  bool bold() const;
  void SetBold(bool bold);
  void SetAlignment(TextAlignment alignment);
  TextAlignment alignment() const;
  // The size the text wants (layout units).
  float preferredWidth() const;
  float preferredHeight() const;
  int lineCount() const;
  // What the renderer shows: the plain text, or the renderer's form of rich text.
  std::string renderedText() const;
  // Whether the renderer formats the text (markup with formatting in it).
  bool showsMarkup() const;

 protected:
  void OnCreated() override;

 private:
  void Show(const std::string& source, bool rich, const std::string& rendered = {});
  mutable bool _textRead = false;
  mutable std::string _text;
};

// A picture: a sprite (a picture file of the assets or an emoji glyph), an engine texture, or
// no picture at all (a coloured panel). Fill amount cuts it from the left (horizontal fill) or the
// bottom, as progress bars use it.
class Image : public Graphic {
 public:
  // "Sprites/coin.png" (assets), "emoji:🪙", or empty for none.
  void SetSprite(const std::string& sprite);
  const std::string& sprite() const { return _sprite; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  float fillAmount() const;
  void SetFillAmount(float amount);
  bool preserveAspect() const;
  void SetPreserveAspect(bool preserve);
  // The picture's own size in pixels (0,0 with none).
  Vector2 nativeSize() const;
  void SetNativeSize();

 protected:
  void ShowSource(const std::string& source);
  std::string _sprite;
  std::shared_ptr<Texture> _texture;
  float _fill = 1.0f;
};

// A texture shown as it is, with a rectangle of it (uv) when only a part is wanted.
class RawPicture : public Image {
 public:
  Rect uvRect() const { return _uv; }
  void SetUvRect(Rect uv);

 private:
  Rect _uv{0, 0, 1, 1};
};

// The opacity and input of a whole subtree.
class OpacityGroup : public UiBehaviour {
 public:
  float alpha() const;
  void SetAlpha(float a);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v);
  bool blocksRaycasts() const { return _blocks; }
  void SetBlocksRaycasts(bool v);

 private:
  void Apply();
  bool _interactable = true;
  bool _blocks = true;
};

}  // namespace engine
