#pragma once
// The microphone buttons' states in a match. The app has no voice room, so a match has no voice
// manager and its buttons show `Disabled`: no channel is joined, no speaking time counted and no
// microphone dialog shown.

namespace Vorl::MiniGames {

enum class MicButtonState { Default = 0, On = 1, Off = 2, Disabled = 3 };

inline constexpr MicButtonState kMatchMicState = MicButtonState::Disabled;

}  // namespace Vorl::MiniGames
