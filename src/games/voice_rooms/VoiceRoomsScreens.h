#pragma once
// Opening a screen of the voice rooms by its name: nothing (and a warning naming `who`) where this
// build does not have it. Which pictures the voice rooms fetch.

#include <any>
#include <string>

namespace Vorl {

bool VoiceRoomsOpenScreen(const char* who, const std::string& name, std::any parameter);

// Whether a picture address (a room's icon, a slide) may be fetched: an https address on the
// content hosts. Another is logged, naming `who`, and not fetched; an empty one is no picture.
bool VoiceRoomsPictureAllowed(const char* who, const std::string& url);

}  // namespace Vorl
