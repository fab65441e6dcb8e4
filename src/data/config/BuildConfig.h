#pragma once
#include <string>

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
  // The Russian social networks' sign-in buttons are offered.
  bool showRuSocnetButtons = false;
  // The room game runs over the reliable UDP channel.
  bool isUdpEnabled = false;
  // The edition is sold through the alternative store instead of the platform's.
  bool useAlternativeStore = false;
  std::string alternativeStoreUrl;
  // Appended to the addresses of pictures that exist in regional versions ("" for none).
  std::string regionalSuffix;
  // The web client id that Google sign-in is configured with (a deployment value, never in source).
  std::string googleApiWebClientId;
};

}  // namespace Vorl
