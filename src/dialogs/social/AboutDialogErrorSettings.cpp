#include "dialogs/social/AboutDialogErrorSettings.h"

#include "core/utils/log/Logg.h"

namespace Vorl::FeatureDialogs {

namespace {
const engine::Color kWarnIcon = engine::Color::FromBytes(239, 32, 88);
const engine::Color kWarnText = engine::Color::FromBytes(160, 20, 60);
const engine::Color kWarnBg = engine::Color::FromBytes(255, 232, 238);
}  // namespace

// Too short, too long and refused by the moderator each have their own sign; every other code
// takes the general warning.
AboutDialogErrorSettings::AboutDialogErrorSettings()
    : _errorSettings{{1, "✏️", kWarnIcon, kWarnText, kWarnBg},
                     {2, "✂️", kWarnIcon, kWarnText, kWarnBg},
                     {4, "🚫", kWarnIcon, kWarnText, kWarnBg}},
      _defaultSetting{0, "⚠️", kWarnIcon, kWarnText, kWarnBg} {}

const AboutDialogErrorSetting& AboutDialogErrorSettings::GetErrorSetting(int32_t errorCode) const {
  for (const AboutDialogErrorSetting& setting : _errorSettings)
    if (setting.errorCode == errorCode) {
      if (!setting.icon.empty()) return setting;
      break;
    }
  Logg::LogError("[AboutDialogErrorSettings] Unable to find error setting for code:" + std::to_string(errorCode) +
                 ", default returned!");
  return _defaultSetting;
}

}  // namespace Vorl::FeatureDialogs
