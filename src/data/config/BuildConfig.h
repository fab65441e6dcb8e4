#pragma once
#include "core/utils/ui/ColorThemes.h"

namespace Vorl {

// The build settings of the running edition (the part the colour themes read; the edition's
// other settings join it with the app start-up).
struct BuildConfig {
  // The texts keep the colours they were designed with; the theme is not applied.
  bool useCustomTextColors = false;
  Vorl::Utils::ColorTheme textColorTheme;
  // The edition shows its own splash and no loading help texts.
  bool useCustomSplash = false;
};

}  // namespace Vorl
