#pragma once
// The voice-chat edition: its bundle opens the voice game's lobby first. It is a row of the
// editions' table like the others; its value is named here, beside the few sources that ask for
// it, so that the editions' header, which nearly every source reads through the configuration,
// stays as it is.

#include "data/config/Editions.h"

namespace Vorl::Config {

inline constexpr Edition kVoiceChatEdition = static_cast<Edition>(static_cast<int>(Edition::Party) + 1);

}  // namespace Vorl::Config
