#pragma once
// The named colours, gradients and fonts of the procedural screens: the definition only names
// them, this table turns the names into values. It is authored data, shipped with the app next to
// the definition, and handed to every component when it is made.

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Gradient.h"

namespace Vorl::Procedural {

enum class ProceduralGradientType : int { Horizontal = 0, Vertical = 1, Radial = 2, Diamond = 3 };
enum class ProceduralGradientBlendMode : int { Override = 0, Add = 1, Multiply = 2 };

// What a named gradient is applied to: the gradient effect of an image.
class IProceduralGradientTarget {
 public:
  virtual ~IProceduralGradientTarget() = default;
  virtual void SetGradientType(ProceduralGradientType type) = 0;
  virtual void SetBlendMode(ProceduralGradientBlendMode mode) = 0;
  virtual void SetModifyVertices(bool modify) = 0;
  virtual void SetOffset(float offset) = 0;
  virtual void SetZoom(float zoom) = 0;
  virtual void SetEffectGradient(const engine::Gradient& gradient) = 0;
  // How the target is named in the log.
  virtual std::string GradientTargetName() const = 0;
};

struct ProceduralColor {
  std::string Name;
  engine::Color ColorValue = engine::Color::white();
};

struct ProceduralGradient {
  std::string Name;
  ProceduralGradientType _gradientType = ProceduralGradientType::Horizontal;
  ProceduralGradientBlendMode _blendMode = ProceduralGradientBlendMode::Multiply;
  bool _modifyVertices = true;
  float _offset = 0;  // -1 to 1
  float _zoom = 1;    // 0.1 to 10
  engine::Gradient _effectGradient{{{engine::Color::black(), 0}, {engine::Color::white(), 1}}, {{1, 0}, {1, 1}}};

  // Sets the target's type, blend mode, vertex flag, offset, zoom and colours, in this order;
  // nothing without a target.
  void ApplyTo(IProceduralGradientTarget* target) const;
};

struct ProceduralFontAsset {
  std::string Name;
  std::string _font;  // the font family
};

class ProceduralStylesDictionary {
 public:
  // The named colour; a blank or unknown name is logged and gives opaque white.
  engine::Color GetColor(const std::string& colorName) const;
  // The named colour; a blank or unknown name gives `defaultColor`, without a log.
  engine::Color GetColor(const std::string& colorName, engine::Color defaultColor) const;
  // Applies the named gradient; a blank or unknown name is logged and changes nothing.
  void ApplyGradient(const std::string& gradientName, IProceduralGradientTarget* target) const;
  // The named font; a blank or unknown name is logged and gives the default font.
  const std::string& GetFont(const std::string& fontName) const;

  // The tables in a styles file's text; false (logged) when the text is not one or an entry in it
  // cannot be read (the entries it can read are kept). Colours are
  // "#rrggbb" or "#rrggbbaa", or [r, g, b, a] of 0 to 1; a gradient's colour keys are
  // {"color", "time"} and its alpha keys {"alpha", "time"}.
  static bool Parse(const std::string& text, ProceduralStylesDictionary& out);

  std::string _defaultFont;
  std::vector<ProceduralColor> _colors;
  std::vector<ProceduralGradient> _gradients;
  std::vector<ProceduralFontAsset> _fonts;

  static constexpr const char* kResourcePath = "Procedural/ProceduralStyles.json";

 private:
  // Made on first lookup from the three lists, all three together. They hold places in the
  // lists, so a copy of the dictionary looks up its own entries.
  void InitIfNeeded() const;
  mutable bool _mapsMade = false;
  mutable std::map<std::string, size_t, std::less<>> _colorsDictionary;
  mutable std::map<std::string, size_t, std::less<>> _gradientsDictionary;
  mutable std::map<std::string, size_t, std::less<>> _fontsDictionary;
};

}  // namespace Vorl::Procedural
