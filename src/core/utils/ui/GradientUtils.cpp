/*
 * Builds gradients and puts them on UI effects. SetupGradient picks the axis and hands its two
 * colour codes to TryParseColors, and white stands in for input it can't use. The public blends
 * share one private Lerp, which samples both gradients at a merged set of key times.
 */
#include "core/utils/ui/GradientUtils.h"

#include <algorithm>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ColorGradient.h"
#include "engine/ui/UiEffects.h"

namespace Util {

engine::Gradient GradientUtils::WhiteDefaultGradient() {
  engine::Gradient g;
  g.colorKeys = {{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}};
  return g;
}

engine::Gradient GradientUtils::TryParseColors(const std::string& color1, const std::string& color2) {
  const auto c1 = engine::Color::ParseHtml(color1);
  const auto c2 = engine::Color::ParseHtml(color2);
  // Both codes must parse: one bad code turns the whole gradient white, not just its own end.
  if (!c1 || !c2) {
    Vorl::Logg::LogError("Failed to parse colors so default colors are used");
    return WhiteDefaultGradient();
  }
  engine::Gradient g;
  g.colorKeys = {{*c1, 0.0f}, {*c2, 1.0f}};
  return g;
}

void GradientUtils::SetupGradient(engine::UiGradient* target, const Vorl::ColorGradient* colorGradient) {
  if (!target) return;
  if (!colorGradient) {
    target->SetEffectGradient(WhiteDefaultGradient());
    Vorl::Logg::LogError("ColorGradient is null so default gradient is used");
    return;
  }
  // Vertical wins when both axes report true. With neither, the direction is still set to
  // horizontal and the gradient is white.
  const bool vertical = colorGradient->IsVertical();
  target->SetDirection(vertical ? engine::UiGradient::Direction::Vertical : engine::UiGradient::Direction::Horizontal);
  if (vertical) {
    target->SetEffectGradient(TryParseColors(colorGradient->topColorCode, colorGradient->bottomColorCode));
  } else if (colorGradient->IsHorizontal()) {
    target->SetEffectGradient(TryParseColors(colorGradient->leftColorCode, colorGradient->rightColorCode));
  } else {
    target->SetEffectGradient(WhiteDefaultGradient());
    Vorl::Logg::LogError("Failed to parse colors so default gradient is used");
  }
}

engine::Gradient GradientUtils::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t) {
  return Lerp(a, b, t, false, false);
}
engine::Gradient GradientUtils::LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t) {
  return Lerp(a, b, t, true, false);
}
engine::Gradient GradientUtils::LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t) {
  return Lerp(a, b, t, false, true);
}

engine::Gradient GradientUtils::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                     bool noColor) {
  std::vector<float> times;
  auto add = [&](float time) {
    // Keeps each time once, by exact float comparison. Key times 0 and 1 followed by 0 and 0.5
    // give 0, 1, 0.5, in order of first appearance.
    if (std::find(times.begin(), times.end(), time) == times.end()) times.push_back(time);
  };
  for (const auto& k : a.colorKeys) add(k.time);
  if (!noColor)
    for (const auto& k : b.colorKeys) add(k.time);
  for (const auto& k : a.alphaKeys) add(k.time);
  if (!noAlpha)
    for (const auto& k : b.alphaKeys) add(k.time);
  // A t outside the range acts as the nearest end: 1.5 blends like 1.
  t = std::clamp(t, 0.0f, 1.0f);
  engine::Gradient out;
  for (float time : times) {
    const engine::Color ca = a.Evaluate(time);
    const engine::Color cb = b.Evaluate(time);
    const engine::Color c = engine::Color::Lerp(ca, cb, t);
    // The blended alpha goes into an alpha key at the same time, so the colour key is written
    // opaque.
    out.colorKeys.push_back({engine::Color(c.r, c.g, c.b, 1), time});
    out.alphaKeys.push_back({c.a, time});
  }
  return out;
}

}  // namespace Util
