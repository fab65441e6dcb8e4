/*
 * Keeps the colours and button glyphs of voice bubbles as small tables and answers lookups by
 * scanning them in order, so the first matching row wins. A missing colour type falls back to the
 * error row, a missing button state to an empty string.
 */
#include "social/messages/VoiceMessageColorSettings.h"

#include "core/utils/log/Logg.h"

namespace Vorl {

VoiceMessageColorSettings::VoiceMessageColorSettings()
    : _colorsSettings{
          {VoiceMessageColorType::Error, engine::Color::FromBytes(255, 120, 150), engine::Color::FromBytes(120, 34, 60)},
          {VoiceMessageColorType::Outcome, engine::Color::FromBytes(255, 90, 130), engine::Color::FromBytes(239, 32, 88)},
          {VoiceMessageColorType::Income, engine::Color::FromBytes(222, 210, 240), engine::Color::FromBytes(243, 237, 250)}} {}

VoiceMessageColorSetting VoiceMessageColorSettings::GetColorSettingsByType(VoiceMessageColorType type) const {
  for (const auto& s : _colorsSettings)
    if (s.colorType == type) return s;
  Logg::LogError("[VoiceMessageColorSettings] Unable to find color settings for type:" + std::to_string(static_cast<int>(type)) +
                 ", default returned!");
  // A list passed to the other constructor may lack an error row too; then the default-constructed
  // setting below is returned, whose type is still Error.
  for (const auto& s : _colorsSettings)
    if (s.colorType == VoiceMessageColorType::Error) return s;
  return {};
}

std::string GetButtonSprite(const std::vector<VoiceMessageButtonSettings>& settings, VoiceMessageViewState state) {
  for (const auto& s : settings)
    if (s.state == state) return s.spriteRef;
  return "";
}

// Built once, on the first call, and kept until the program ends, so callers may hold the returned
// reference.
const std::vector<VoiceMessageButtonSettings>& DefaultVoiceButtonSettings() {
  static const std::vector<VoiceMessageButtonSettings> settings = {
      {VoiceMessageViewState::Ready, "▶"},        {VoiceMessageViewState::Playing, "⏸"},
      {VoiceMessageViewState::Paused, "▶"},       {VoiceMessageViewState::Resumed, "⏸"},
      {VoiceMessageViewState::Unavailable, "🔇"}, {VoiceMessageViewState::SendError, "↻"},
      {VoiceMessageViewState::DownloadError, "↻"}};
  return settings;
}

}  // namespace Vorl
