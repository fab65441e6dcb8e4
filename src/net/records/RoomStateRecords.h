#pragma once
// Records of the room game logic that the wire catalogue carries.

#include <cstdint>

#include "net/records/RecordMacros.h"
#include "net/records/RecordMapping.h"

namespace Vorl {

// The decor of an entering player's seat.
struct RoomDecorInfo {
  int32_t backgroundId = 0;
  bool isBackgroundChanged = false;
};
VORL_RECORD(RoomDecorInfo, VORL_FIELD(backgroundId), VORL_FIELD(isBackgroundChanged))

// The kind of room game; travels as its number.
enum class RoomPlayTypeEnum { bottleRoom = 0, todRoom = 1, spyRoom = 2 };
VORL_ENUM_NAMES(RoomPlayTypeEnum, bottleRoom, todRoom, spyRoom)

}  // namespace Vorl
