#pragma once
#include <any>
#include <cstdint>

#include "net/records/RoomStateRecords.h"

namespace Vorl::Room {

// What a room screen is opened with; the features that open a room fill it.
struct RoomShowParameter {
  bool isVoiceRoom = false;
  Vorl::RoomPlayTypeEnum roomPlayType = Vorl::RoomPlayTypeEnum::bottleRoom;
  // The sender's profile and the shop settings of an invitation; none unless a feature sets them.
  std::any senderProfile;
  std::any shopSettings;
  // The player whose room was chosen (a first-run match); 0 when none.
  uint64_t refUserId = 0;
};

}  // namespace Vorl::Room
