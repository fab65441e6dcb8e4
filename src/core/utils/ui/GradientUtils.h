#pragma once
#include <string>

#include "engine/ui/Gradient.h"

namespace engine {
class UiGradient;
}
namespace Vorl {
struct ColorGradient;
}

namespace Util {

// Two-colour gradients from server colour codes, and blends of gradients.
class GradientUtils {
 public:
  static engine::Gradient WhiteDefaultGradient();
  // Colour keys color1 at 0 and color2 at 1; white (and an error line) when either does not parse.
  static engine::Gradient TryParseColors(const std::string& color1, const std::string& color2);
  static void SetupGradient(engine::UiGradient* target, const Vorl::ColorGradient* colorGradient);
  static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t);
  static engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
  static engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);

 private:
  static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha, bool noColor);
};

}  // namespace Util
