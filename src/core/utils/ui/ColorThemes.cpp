/*
 * Sorts a colour into a colour type by its closeness to fixed reference colours, then swaps it for
 * the colour the build's theme gives that type. The theme is reached through the one shared build
 * look pointer on each lookup, so a look set later takes effect at the next call. With no look, no
 * theme or no entry for the type, the caller's own value comes back.
 */
#include "core/utils/ui/ColorThemes.h"

#include <array>
#include <cstdlib>

#include "core/utils/ui/BuildLook.h"
#include "engine/loop/Scene.h"

namespace Vorl::Utils {
namespace {
// Borrowed, never deleted here: the object must outlive its use or be replaced through Set first.
const IBuildLook* g_buildLook = nullptr;
}
void IBuildLook::Set(const IBuildLook* look) { g_buildLook = look; }
const IBuildLook* IBuildLook::Current() { return g_buildLook; }
}  // namespace Vorl::Utils

namespace Merovint::Utils {

using Vorl::Utils::ColorType;

namespace {

struct Reference {
  engine::Color color;
  int below;
  ColorType type;
};

// In the order they are tested: the first match wins.
const std::array<Reference, 8>& References() {
  static const std::array<Reference, 8> refs{{
      {engine::Color::FromBytes(255, 255, 255), 30, ColorType::LightColored},
      {engine::Color::FromBytes(0, 0, 0), 30, ColorType::DarkColored},
      {engine::Color::FromBytes(242, 40, 76), 40, ColorType::Bright},
      {engine::Color::FromBytes(160, 160, 160), 50, ColorType::Disabled},
      {engine::Color::FromBytes(225, 128, 71), 30, ColorType::PlayButtonOutline},
      {engine::Color::FromBytes(0, 97, 137), 30, ColorType::LeagueOutline},
      {engine::Color::FromBytes(156, 29, 48), 30, ColorType::Bonus},
      {engine::Color::FromBytes(90, 90, 90), 50, ColorType::DarkGray},
  }};
  return refs;
}

const engine::Color kPlayButtonOutlineSecond = engine::Color::FromBytes(206, 75, 2);


// Truncates rather than rounds: 0.5 gives 127.
int Channel(float v) { return static_cast<int>(v * 255.0f); }

}  // namespace

int ColorThemes::GetColorMaxDistance(engine::Color c1, engine::Color c2) {
  const int dr = std::abs(Channel(c1.r) - Channel(c2.r));
  const int dg = std::abs(Channel(c1.g) - Channel(c2.g));
  const int db = std::abs(Channel(c1.b) - Channel(c2.b));
  const int da = std::abs(Channel(c1.a) - Channel(c2.a));
  return std::max(std::max(dr, dg), std::max(db, da));
}

// The limit is exclusive and the order matters: grey 115 is 45 from the Disabled grey (limit 50)
// and 25 from DarkGray, yet gives Disabled, which is tested first.
ColorType ColorThemes::GetColorType(engine::Color color) {
  for (const auto& ref : References()) {
    if (GetColorMaxDistance(color, ref.color) < ref.below) return ref.type;
    if (ref.type == ColorType::PlayButtonOutline && GetColorMaxDistance(color, kPlayButtonOutlineSecond) < ref.below)
      return ref.type;
  }
  return ColorType::Default;
}

std::optional<engine::Color> ColorThemes::GetColor(ColorType type) {
  const Vorl::Utils::IBuildLook* look = Vorl::Utils::IBuildLook::Current();
  const Vorl::Utils::ColorTheme* theme = look ? look->TextColorTheme() : nullptr;
  if (!theme) return std::nullopt;
  // With duplicate keys the first entry wins.
  for (const auto& entry : theme->colors)
    if (entry.key == type) return entry.color;
  return std::nullopt;
}

// Default is looked up like any other type, so a theme entry for it recolours every unmatched
// colour.
engine::Color ColorThemes::ChangeColorToThemed(engine::Color color) {
  if (auto themed = GetColor(GetColorType(color))) return *themed;
  return color;
}

std::string ColorThemes::GetThemedColor(ColorType type, const std::string& defaultValue) {
  if (auto themed = GetColor(type)) return "#" + themed->ToHtmlRGB();
  return defaultValue;
}

}  // namespace Merovint::Utils
