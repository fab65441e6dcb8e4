#pragma once
// Opening a screen of the voice rooms by its name: nothing (and a warning naming `who`) where this
// build does not have it.

#include <any>
#include <string>

namespace Vorl {

bool VoiceRoomsOpenScreen(const char* who, const std::string& name, std::any parameter);

}  // namespace Vorl
