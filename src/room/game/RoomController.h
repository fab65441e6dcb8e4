#pragma once
// Only the part other classes already hand around.

#include "data/player/IProfileUpdateListener.h"

namespace Vorl {

class RoomController : public IProfileUpdateListener {};

}  // namespace Vorl
