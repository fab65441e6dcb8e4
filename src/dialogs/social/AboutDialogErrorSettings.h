#pragma once
// The look of a moderation refusal in the about-me editor, chosen by the refusal's code: the
// icon, its colour, the text's colour and the background. A code without a look of its own takes
// the default one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Vorl::FeatureDialogs {

struct AboutDialogErrorSetting {
  int32_t errorCode = 0;
  // A glyph of the theme's font; an entry without one is not used.
  std::string icon;
  engine::Color iconColor;
  engine::Color textColor;
  engine::Color bgColor;
};

class AboutDialogErrorSettings {
 public:
  AboutDialogErrorSettings();
  AboutDialogErrorSettings(std::vector<AboutDialogErrorSetting> settings, AboutDialogErrorSetting defaultSetting)
      : _errorSettings(std::move(settings)), _defaultSetting(std::move(defaultSetting)) {}
  // The first entry for `errorCode` that has an icon; otherwise the default, with a logged error.
  const AboutDialogErrorSetting& GetErrorSetting(int32_t errorCode) const;

 private:
  std::vector<AboutDialogErrorSetting> _errorSettings;
  AboutDialogErrorSetting _defaultSetting;
};

}  // namespace Vorl::FeatureDialogs
