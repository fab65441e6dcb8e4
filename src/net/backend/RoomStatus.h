#pragma once
// Where the player is and a player's gender: the session's status answers carry them, the player
// records and the stores read them.
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// Where the player is: outside rooms, waiting for a seat, or seated.
enum class RoomStatus { None = 0, Meta = 1, Waiting = 2, InRoom = 3 };
VORL_ENUM_NAMES(RoomStatus, None, Meta, Waiting, InRoom)

// A player's gender; travels as its number.
enum class Gender { Female = 0, Male = 1, Both = 2, Unknown = 3, Bot = 4 };
VORL_ENUM_NAMES(Gender, Female, Male, Both, Unknown, Bot)

}  // namespace Vorl
