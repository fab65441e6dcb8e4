#pragma once
// The testers' links that switch the failure modes of the login facade and the backend client.
// Only debug builds define Apply: release builds carry none of these switches.

#include <functional>
#include <string>

namespace Vorl::DebugLinks {

// Runs the action after the seconds, unless the action of that name is already waiting.
using Delay = std::function<void(const std::string& name, double seconds, std::function<void()> action)>;

// True when the whole text is one of the debug words; its effect is applied.
bool Apply(const std::string& text, const Delay& delay);

}  // namespace Vorl::DebugLinks
