#pragma once
// The microphone buttons' states in a match: `Default` before the microphone may be used, `On`
// and `Off`, and `Disabled` for a match without voice (no channel joined, no speaking time
// counted, no microphone dialog shown).

namespace Vorl::MiniGames {

enum class MicButtonState { Default = 0, On = 1, Off = 2, Disabled = 3 };

}  // namespace Vorl::MiniGames
