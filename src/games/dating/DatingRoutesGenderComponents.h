#pragma once
// Small components of the routes' layouts that, when they wake, give one element the look of the
// player's variant of the routes: the variant for men players or the one for women players, as
// the routes' record says. The women's look is a setting of the layout ("colorForWomen",
// "gradientForWomen" as two colours, "spriteForWomen"); the men's is the element's own.

#include <optional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Gradient.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl {

namespace Utils {
class FollowTransform;
}

// The routes' record is there and is the variant for women players.
bool DatingRoutesIsForWoman();
// "#aabbcc,#ddeeff" as a layout writes it: a gradient from the first colour to the second; none
// when a colour is unreadable.
std::optional<engine::Gradient> DatingRoutesGradientOf(const std::string& text);

// Colours its element (an image or a text) for the player's variant, once. Whoever reads the
// element's colour before the painter may have woken reads it through `target()`, so the
// variant's colour is applied first.
template <class Element>
class DatingRoutesGenderColorPainter : public engine::Component {
 public:
  void UpdateColor();
  Element* target();
  void SetColorForWomen(engine::Color color) { _colorForWomen = color; }
  const engine::Color& colorForMen() const { return _colorForMen; }
  bool dirty() const { return _isDirty; }

 protected:
  void OnCreated() override;
  // Where the painter keeps the element it colours.
  virtual Element*& targetSlot() = 0;

 private:
  std::optional<engine::Color> _colorForWomen;
  engine::Color _colorForMen = engine::Color::white();
  bool _isDirty = true;
};

class DatingRoutesGenderImageColorPainter : public DatingRoutesGenderColorPainter<engine::Image> {
 public:
  engine::Image* targetImage() { return target(); }

 protected:
  engine::Image*& targetSlot() override { return _targetImage; }

 private:
  engine::Image* _targetImage = nullptr;
};

class DatingRoutesGenderTextColorPainter : public DatingRoutesGenderColorPainter<engine::Text> {
 public:
  engine::Text* targetText() { return target(); }

 protected:
  engine::Text*& targetSlot() override { return _targetText; }

 private:
  engine::Text* _targetText = nullptr;
};

// The colour of a part as its variant shows it: a painter on the part colours it first.
engine::Color DatingRoutesGenderColor(engine::Graphic* graphic);

// Gives its element's gradient the women's one for women players, the authored one otherwise.
class DatingRoutesGenderGradientColorPainter : public engine::Component {
 public:
  void SetGradientForWomen(engine::Gradient gradient) { _gradientForWomen = std::move(gradient); }
  void Apply();

 protected:
  void OnCreated() override { Apply(); }

 private:
  std::optional<engine::Gradient> _gradientForWomen;
  engine::Gradient _gradientForMen;
  engine::UiGradient* _target = nullptr;
};

// Gives its image the men's or the women's picture ("spriteForMen", "spriteForWomen").
class DatingRoutesGenderSpriteSelector : public engine::Component {
 public:
  void Apply();
  std::string _spriteForMen, _spriteForWomen;

 protected:
  void OnCreated() override { Apply(); }
};

// Keeps its object only for women players.
class DatingRoutesGenderDisabler : public engine::Component {
 public:
  void Apply();

 protected:
  void OnCreated() override { Apply(); }
};

// A hint's picture by what the player has: the story game's ("spriteForStg") while that game is on,
// else the carrom one's ("spriteForCarrom") while carrom has daily tasks, else the variant's.
class HintSpriteSelector : public engine::Component {
 public:
  void Apply();
  std::string _spriteForMen, _spriteForWomen, _spriteForStg, _spriteForCarrom;

 protected:
  void OnCreated() override { Apply(); }
};

// Swaps its image for the routes' own ("overrideSprite") in the editions that offer the routes
// with the social-network logins, while the routes are on; the story edition keeps its picture.
class DatingSimImageOverrider : public engine::Component {
 public:
  void Initialize();
  std::string _overrideSprite;

 protected:
  void OnCreated() override;

 private:
  engine::Image* _targetImage = nullptr;
};

// The pointing hand of the routes' room tutorial: shown or hidden, kept on the element it points
// at, its animator told whether it shows.
class DatingSimTutorialHand : public engine::Component {
 public:
  static constexpr const char* kVisibleParameter = "Visible";
  void SetActive(bool value);
  void SetFollowTransform(engine::RectTransform* followTransform);
  void SetAnimatorVisible(bool value);
  engine::RectTransform* followTransform() const;

 private:
  Utils::FollowTransform* _followTransform = nullptr;
};

}  // namespace Vorl
