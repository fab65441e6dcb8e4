#pragma once
// The look of a voice bubble by its kind: its fill and outline for the player's own messages,
// the partner's, and errors; and the button's picture for each state.

#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "social/messages/VoiceStates.h"

namespace Vorl {

enum class VoiceMessageColorType { Error = 0, Outcome = 1, Income = 2 };

struct VoiceMessageColorSetting {
  VoiceMessageColorType colorType = VoiceMessageColorType::Error;
  engine::Color strokeColor;
  engine::Color bgColor;
};

class VoiceMessageColorSettings {
 public:
  VoiceMessageColorSettings();
  explicit VoiceMessageColorSettings(std::vector<VoiceMessageColorSetting> settings) : _colorsSettings(std::move(settings)) {}
  // The first setting of `type`; without one, an error is logged and the error colours answer.
  VoiceMessageColorSetting GetColorSettingsByType(VoiceMessageColorType type) const;

 private:
  std::vector<VoiceMessageColorSetting> _colorsSettings;
};

struct VoiceMessageButtonSettings {
  VoiceMessageViewState state = VoiceMessageViewState::Ready;
  // The button's picture for that state (a glyph of the theme's font).
  std::string spriteRef;
};

// The picture of the first setting with `state`; empty when none matches.
std::string GetButtonSprite(const std::vector<VoiceMessageButtonSettings>& settings, VoiceMessageViewState state);
const std::vector<VoiceMessageButtonSettings>& DefaultVoiceButtonSettings();

}  // namespace Vorl
