#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Vorl::Utils {

enum class ColorType {
  Default = 0,
  LightColored = 1,
  DarkColored = 2,
  Bright = 3,
  DarkGray = 4,
  Bonus = 5,
  Disabled = 9,
  PlayButtonOutline = 10,
  LeagueOutline = 11,
};

struct TColor {
  ColorType key = ColorType::Default;
  engine::Color color;
};

struct ColorTheme {
  std::vector<TColor> colors;
};

}  // namespace Vorl::Utils

namespace Merovint::Utils {

// Recolours texts by the build's text colour theme (the build settings of the configuration).
class ColorThemes {
 public:
  // None when the build keeps its designed colours (useCustomTextColors) or the theme lacks the type.
  static std::optional<engine::Color> GetColor(Vorl::Utils::ColorType type);
  // The reference colour the colour is close to, tested in a fixed order.
  static Vorl::Utils::ColorType GetColorType(engine::Color color);
  static engine::Color ChangeColorToThemed(engine::Color color);
  // "#RRGGBB" (upper case) of the themed colour, or `defaultValue`.
  static std::string GetThemedColor(Vorl::Utils::ColorType type, const std::string& defaultValue);
  // The largest per-channel distance of the 0..255 channel values (truncated), alpha included.
  static int GetColorMaxDistance(engine::Color c1, engine::Color c2);
};

}  // namespace Merovint::Utils
